// Form1 on a real X server (run under Xvfb on the xcb platform, with no
// window manager): the window-manager hints it sets itself, and its position
// as Qt knows it after a window manager moved it behind Qt's back.
#include <xcb/xcb.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "form1_driver.hpp"

using namespace gasfill;
using namespace gasfill::test;

namespace {

xcb_connection_t* connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_atom_t atom(const char* name) {
    const auto reply = owned(xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, uint16_t(strlen(name)), name), nullptr));
    return reply->atom;
}

QList<xcb_atom_t> atomsOf(WId window, const char* property) {
    const auto reply =
        owned(xcb_get_property_reply(connection(),
                                     xcb_get_property(connection(), 0, xcb_window_t(window),
                                                      atom(property), XCB_ATOM_ATOM, 0, 64),
                                     nullptr));
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return QList<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
}

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// Where the server has the window's top-left corner.
QPoint serverPosition(WId window) {
    const auto reply = owned(xcb_translate_coordinates_reply(
        connection(),
        xcb_translate_coordinates(connection(), xcb_window_t(window), rootWindow(), 0, 0),
        nullptr));
    return {reply->dst_x, reply->dst_y};
}

}  // namespace

class Form1X11Test : public Form1Fixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        Form1Fixture::initTestCase();
    }

    // openbox, icewm, fluxbox and KWin listed the window in their taskbars.
    void windowAsksForNoTaskbarAndNoPager() {
        const QList<xcb_atom_t> states = atomsOf(form->winId(), "_NET_WM_STATE");
        QVERIFY(states.contains(atom("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(states.contains(atom("_NET_WM_STATE_SKIP_PAGER")));
        // A utility window got no focus under metacity, Mutter and KWin.
        QCOMPARE(atomsOf(form->winId(), "_NET_WM_WINDOW_TYPE").last(),
                 atom("_NET_WM_WINDOW_TYPE_NORMAL"));
    }

    // A reparenting window manager moved its frame, and with it the window,
    // without telling Qt: once a key is pressed Qt knows the true place again,
    // so that the gas list opens under its box, not where the window once was.
    // The pointer stays away, so that no pointer entry corrects it first.
    void keyPressCorrectsAStalePosition() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(serverPosition(form->winId()), QPoint(477, 140));
        xcb_connection_t* x = connection();
        xcb_warp_pointer(x, XCB_NONE, rootWindow(), 0, 0, 0, 0, 1270, 1010);
        const xcb_window_t frame = xcb_generate_id(x);
        const uint32_t overrideRedirect = 1;
        xcb_create_window(x, XCB_COPY_FROM_PARENT, frame, rootWindow(), 477, 140, 316, 443, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT, &overrideRedirect);
        xcb_map_window(x, frame);
        xcb_reparent_window(x, xcb_window_t(form->winId()), frame, 0, 0);
        const uint32_t elsewhere[] = {100, 60};
        xcb_configure_window(x, frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, elsewhere);
        xcb_flush(x);
        QTRY_COMPARE(serverPosition(form->winId()), QPoint(100, 60));
        // Reparenting a mapped window unmaps it, and the focus goes with it.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(form->pos(), QPoint(477, 140));  // what Qt still believes

        // Alt+Down opens the gas list, placed from the position Qt has. (With
        // no window manager to redirect it, the move that confirms the position
        // then moves the window inside this frame, so only Qt's idea is checked.)
        QTest::keyClick(form->windowHandle(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(form->pos(), QPoint(100, 60));
        element<QComboBox>(*form, "Combo1")->hidePopup();
        xcb_destroy_window(x, frame);
        xcb_flush(x);
    }
};

QTEST_MAIN(Form1X11Test)
#include "form1_x11_test.moc"
