# Tests of the framework's objects, windows, message maps, commands, application, frames and views.
vorn_test(framework_runtime_class_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/RuntimeClassTest.cpp
          DEPENDS framework)
vorn_test(framework_message_map_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/MessageMapTest.cpp
          DEPENDS framework LOCKS desktop)
vorn_test(framework_application_test
          SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApplicationTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Frames.rc
          DEPENDS framework LOCKS desktop)
vorn_test(framework_frame_test
          SOURCES ${CMAKE_CURRENT_LIST_DIR}/FrameTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Frames.rc
          DEPENDS framework LOCKS desktop)
vorn_test(framework_profile_test
          SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProfileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/Frames.rc
          DEPENDS framework LOCKS registry desktop)
vorn_test(framework_rich_edit_view_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/RichEditViewTest.cpp
          DEPENDS framework LOCKS printer TIMEOUT 240)
# The pointer stays still while it runs: alone on the desktop.
vorn_test(framework_idle_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/IdleTest.cpp DEPENDS framework
          LOCKS desktop)
