#pragma once

#include <QString>

// The reason a file operation failed, from the system's error number, as one plain sentence for
// the user ("There is no space left on the disk."). Numbers without words of their own get the
// system's text.
QString plainFileError(int errnoValue);
