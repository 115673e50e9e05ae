# Tests of the framework's periphery: sockets, GDI and geometry, archive, dialogs, common dialogs
# and controls.
vorn_test(framework_socket_test SOURCES AsyncSocketTest.cpp DEPENDS framework)
