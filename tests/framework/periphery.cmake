# Tests of the framework's periphery: sockets, GDI and geometry, archive, dialogs, common dialogs
# and controls.
vorn_test(framework_socket_test SOURCES AsyncSocketTest.cpp DEPENDS framework)
vorn_test(framework_geometry_test SOURCES GeometryTest.cpp DEPENDS framework)
vorn_test(framework_gdi_test SOURCES GdiTest.cpp DEPENDS framework)
vorn_test(framework_archive_test SOURCES ArchiveTest.cpp DEPENDS framework vorn_test_support)
vorn_test(framework_dialog_test SOURCES DialogTest.cpp PeripheryDialogs.rc DEPENDS framework LOCKS desktop)
vorn_test(framework_common_dialogs_test SOURCES CommonDialogsTest.cpp DEPENDS framework vorn_test_support
          LOCKS desktop printer TIMEOUT 180)
vorn_test(framework_owner_drawn_button_test SOURCES OwnerDrawnButtonTest.cpp PeripheryDialogs.rc
          DEPENDS framework LOCKS desktop)
# Shown top-level windows that take the activation: alone on the desktop.
vorn_test(framework_list_ctrl_test SOURCES ListCtrlTest.cpp DEPENDS framework LOCKS desktop)
vorn_test(framework_tab_ctrl_test SOURCES TabCtrlTest.cpp DEPENDS framework LOCKS desktop)
