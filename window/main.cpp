// gasfill: the filling-mass calculator's window.
#include <QApplication>

#include "window/application_setup.hpp"
#include "window/command_line.hpp"
#include "window/form1.hpp"
#include "window/running_instance.hpp"

int main(int argc, char* argv[]) {
    if (const auto status = gasfill::handleCommandLine(argc, argv)) return *status;
    QApplication application(argc, argv);
    if (gasfill::bringRunningWindowForward()) return 0;
    gasfill::setUpApplication();
    gasfill::Form1 form;
    if (!gasfill::claimRunningWindow(form)) return 0;
    form.show();
    // Openbox gives a new window that skips the taskbar no focus by itself;
    // typing goes to the gas box from the start.
    form.activateWindow();
    return QApplication::exec();
}
