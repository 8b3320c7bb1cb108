// An object bound to a window: it receives the window's messages and its controls' notifications.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

class CCommandUI;

struct WindowOptions {
    // A system class such as L"EDIT"; null for a plain window with the arrow cursor and no background.
    const wchar_t* className = nullptr;
    // CS_ flags of the plain window's class.
    UINT classStyle = 0;
    const wchar_t* text = L"";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    RECT rect = {};
    // The parent of a child window, the owner of a popup.
    HWND parent = nullptr;
    UINT id = 0;
};

// The object gets its window from Create or Subclass and loses it when the window is destroyed; it may
// then get another. A window never deletes its object. All of it belongs to the user-interface thread.
//
// Common messages have a virtual handler whose base version is the default processing. For the others:
//
//     LRESULT CMine::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
//         switch (message) {
//         case WM_CANCELMODE: OnCancelMode(); return 0;
//         default: return CWindow::WindowProc(message, wParam, lParam);
//         }
//     }
//
// An exception that leaves a handler ends that message and goes no further.
class CWindow {
public:
    CWindow() = default;
    CWindow(const CWindow&) = delete;
    CWindow& operator=(const CWindow&) = delete;
    // Destroys the window if there still is one; no handler of a derived class runs for that. A class whose members are
    // controls, and whose window can outlast it, calls Destroy in its own destructor.
    virtual ~CWindow();

    // The object bound to a window, or null.
    static CWindow* FromHandle(HWND window);
    // How many exceptions have ended a message since the module was loaded.
    static unsigned CaughtExceptionCount();

    // A window of a system class is bound just after its creation, and so misses WM_CREATE.
    bool Create(const WindowOptions& options);
    // Take over an existing window. False when it is missing or either side is bound already.
    bool Subclass(HWND window);
    bool SubclassDlgItem(UINT id, const CWindow& parent);
    void Destroy();

    HWND Handle() const { return m_handle; }
    bool HasWindow() const { return m_handle != nullptr; }

    // Everything from here to the handlers does nothing, or answers zero, without a window.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Sends WM_COMMAND with this control's id and the code to the parent.
    void NotifyParent(UINT code) const;

    HWND Parent() const;
    UINT Id() const;
    void SetId(UINT id) const;
    DWORD Style() const;
    DWORD ExStyle() const;
    void ModifyStyle(DWORD remove, DWORD add) const;
    std::wstring GetText() const;
    void SetText(const std::wstring& text) const;
    HFONT GetFont() const;
    void SetFont(HFONT font) const;

    bool IsVisible() const;
    void Show(int command = SW_SHOW) const;
    bool IsEnabled() const;
    void Enable(bool enable) const;
    bool HasFocus() const;
    void Focus() const;
    bool HasCapture() const;

    RECT ClientRect() const;
    SIZE ClientSize() const;
    // In screen coordinates.
    RECT WindowRect() const;
    // The window rectangle of any other window, in this one's client coordinates.
    RECT RectOf(HWND other) const;
    POINT ToClient(POINT screen) const;
    POINT ToScreen(POINT client) const;
    // In the parent's client coordinates (a popup: the screen's). Neither reorders nor activates.
    void Move(const RECT& rect, bool repaint = true) const;

    void Invalidate(bool erase = true) const;
    void Invalidate(const RECT& rect, bool erase = true) const;
    // Paints what is invalid at once.
    void Update() const;

    // Answers the id, or 0 on failure.
    UINT_PTR StartTimer(UINT_PTR id, UINT milliseconds) const;
    void StopTimer(UINT_PTR id) const;

    // Direct children, by control id. A missing one is ignored.
    HWND Item(UINT id) const;
    RECT ItemRect(UINT id) const;
    std::wstring GetItemText(UINT id) const;
    void SetItemText(UINT id, const std::wstring& text) const;
    void EnableItem(UINT id, bool enable) const;
    bool IsItemChecked(UINT id) const;
    void CheckItem(UINT id, bool checked) const;
    LRESULT SendToItem(UINT id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void DestroyItem(UINT id) const;

    // Gives every present child a system tooltip. Its text is asked for through OnNotify, with
    // TTN_GETDISPINFOW and the child's handle as idFrom (TTF_IDISHWND); an empty text shows no tip.
    // Call it again when there are new children.
    void EnableToolTips();
    // The same for these children only. A missing one is ignored.
    void EnableToolTips(std::initializer_list<UINT> ids);

    // Offer a command, or its update, to FirstCommandTarget and then to this window. True when handled.
    bool RouteCommand(UINT id, UINT code = BN_CLICKED);
    bool RouteCommandUI(CCommandUI& ui);
    // Runs the update handlers for every direct child. Controls without a handler stay as they are.
    void UpdateChildControls();

    // A modal loop offers each queued message to its window and then to that window's ancestors.
    // True takes the message, which is then not dispatched.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled, or of another one.
    LRESULT Default();
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

    // The object has just been bound by Subclass, or to a new window of a system class.
    virtual void PreSubclassWindow() {}
    // WM_DESTROY: the window and its children still exist. The default processing follows by itself.
    virtual void OnDestroy() {}

    // WM_COMMAND. Clicks, menu items and accelerators all have the code BN_CLICKED (0); an accelerator
    // whose update handler disables it is dropped. True when handled.
    virtual bool OnCommand(UINT id, UINT code);
    // True when this window answers for the command.
    virtual bool OnUpdateCommandUI(CCommandUI& ui);
    // A window that gets every command and update before this one, such as a dialog's view.
    virtual CWindow* FirstCommandTarget();
    // WM_NOTIFY. True when handled; `result` then answers the message.
    virtual bool OnNotify(NMHDR& header, LRESULT& result);

    // What a control sends to its parent is first reflected to the control's own object.
    // True keeps it from the parent.
    virtual bool OnReflectedCommand(UINT code);
    virtual bool OnReflectedNotify(NMHDR& header, LRESULT& result);
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    virtual void MeasureItem(MEASUREITEMSTRUCT& item);

    virtual void OnPaint();
    // True when the background needs no further erasing.
    virtual bool OnEraseBackground(HDC dc);
    virtual void OnSize(UINT type, int width, int height);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnEnable(bool enabled);
    virtual void OnSetFocus(HWND previous);
    virtual void OnKillFocus(HWND next);
    virtual void OnKeyDown(UINT key);
    // True when the cursor is settled.
    virtual bool OnSetCursor(HWND window, UINT hitTest);
    // `keys` holds MK_ flags; points are in client coordinates, except the wheel's.
    virtual void OnMouseMove(UINT keys, POINT point);
    virtual void OnLButtonDown(UINT keys, POINT point);
    virtual void OnLButtonUp(UINT keys, POINT point);
    virtual void OnLButtonDblClk(UINT keys, POINT point);
    virtual void OnRButtonDown(UINT keys, POINT point);
    virtual void OnRButtonUp(UINT keys, POINT point);
    virtual void OnMouseWheel(UINT keys, int delta, POINT screenPoint);
    virtual void OnCaptureChanged(HWND next);

    // Counts an exception that was caught to keep it from one of the system's frames.
    static void NoteCaughtException() noexcept;

private:
    struct Dispatch;

    static LRESULT CALLBACK FirstProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    static LRESULT CALLBACK BoundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    void Bind(HWND window, WNDPROC defaultProc);
    void Unbind();
    LRESULT HandleCommand(WPARAM wParam, HWND control);
    LRESULT HandleNotify(NMHDR& header);
    LRESULT HandleOwnerDraw(UINT message, LPARAM lParam);
    LRESULT HandleInput(UINT message, WPARAM wParam, LPARAM lParam);
    void AddToolTip(HWND child);

    HWND m_handle = nullptr;
    WNDPROC m_defaultProc = nullptr;
    HWND m_toolTips = nullptr;
    // The innermost message being handled.
    Dispatch* m_dispatch = nullptr;
    CWindow* m_nextBound = nullptr;
};
