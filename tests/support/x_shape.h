/*
 * Asks the X server, over Qt's own xcb connection, for the rectangles of a window's bounding shape
 * and joins them into one region. A failed lookup or request returns a one-pixel region at (-1,
 * -1), which differs from the empty region of a shape without rectangles.
 */
#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QRegion>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>

// The bounding shape that the X server holds for a window: what a window mask sets on X11. The
// shape extension's client library is loaded at run time (no development files needed).
inline QRegion x_bounding_shape(WId window)
{
    // Has the layout of xcb's own cookie, since it passes by value through the loaded functions.
    struct Cookie
    {
        unsigned int sequence;
    };
    using GetRectangles = Cookie (*)(xcb_connection_t *, xcb_window_t, uint8_t);
    using GetReply = void *(*)(xcb_connection_t *, Cookie, xcb_generic_error_t **);
    using ReplyRectangles = xcb_rectangle_t *(*)(const void *);
    using ReplyLength = int (*)(const void *);
    constexpr uint8_t BOUNDING = 0;

    // Static, so the library is loaded once and stays loaded.
    static void *library = dlopen("libxcb-shape.so.0", RTLD_NOW);
    if (!library)
        return QRegion(-1, -1, 1, 1);
    const auto get = reinterpret_cast<GetRectangles>(dlsym(library, "xcb_shape_get_rectangles"));
    const auto reply_of = reinterpret_cast<GetReply>(dlsym(library, "xcb_shape_get_rectangles_reply"));
    const auto rectangles = reinterpret_cast<ReplyRectangles>(dlsym(library, "xcb_shape_get_rectangles_rectangles"));
    const auto length = reinterpret_cast<ReplyLength>(dlsym(library, "xcb_shape_get_rectangles_rectangles_length"));
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!get || !reply_of || !rectangles || !length || !x11)
        return QRegion(-1, -1, 1, 1);
    xcb_connection_t *connection = x11->connection();
    // The inner call sends the request and the outer one waits for its answer; a refused request
    // shows as a null reply.
    void *reply = reply_of(connection, get(connection, static_cast<xcb_window_t>(window), BOUNDING), nullptr);
    if (!reply)
        return QRegion(-1, -1, 1, 1);
    QRegion region;
    const xcb_rectangle_t *each = rectangles(reply);
    for (int i = 0; i < length(reply); ++i)
        region += QRect(each[i].x, each[i].y, each[i].width, each[i].height);
    // The rectangles lie inside the reply, so it is freed after the loop.
    free(reply);
    return region;
}
