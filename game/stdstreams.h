// The standard streams as both programs find them at start.
#pragma once

// A standard stream the caller closed (`>&-`) would be reused by the first
// file the program opens (a CSV file, the window system's event channel),
// and what is meant for the stream would go into that file. Holds each
// closed one open on /dev/null instead; returns true when standard output
// was closed, so that writes meant for it can be reported as failed.
bool holdstandardstreams();
