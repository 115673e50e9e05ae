# Tests of the framework's periphery: sockets, GDI and geometry, archive, dialogs, common dialogs
# and controls.
vorn_test(framework_socket_test SOURCES AsyncSocketTest.cpp DEPENDS framework)
vorn_test(framework_geometry_test SOURCES GeometryTest.cpp DEPENDS framework)
vorn_test(framework_gdi_test SOURCES GdiTest.cpp DEPENDS framework)
vorn_test(framework_archive_test SOURCES ArchiveTest.cpp DEPENDS framework)
