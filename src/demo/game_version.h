// The release this program is, as its Debian changelog names it ("1.1.0").
#pragma once

const char* gameVersion();
