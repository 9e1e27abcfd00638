// GDI+ for the whole program: started once on the GUI thread without its
// background thread, so no second thread takes part, and shut down after the
// last drawing. Between the two, any code may draw with GDI+.
#pragma once

namespace vcl {

// Starts GDI+; a second call while it runs does nothing. Raises when the
// system cannot start it.
void StartGdiPlus();
// Shuts GDI+ down, if it runs. No GDI+ object may outlive this.
void ShutdownGdiPlus();

}  // namespace vcl
