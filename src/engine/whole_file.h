// Small files the game keeps for the player (the best games, their replays,
// the settings), read whole and written whole: a new file is written beside the
// old under another name and renamed over it, so a file is always either the
// old one or the new one, and both the file and its folder reach the disk.
#pragma once

#include <string>

enum class WholeRead { Missing, Read, Failed };

// The regular file at `path` into `text`; Missing when there is none; Failed,
// with `reason`, for a folder in its place or an error.
WholeRead readWholeFile(const std::string& path, std::string& text, std::string& reason);

// `text` as the whole of the file at `path`, made when missing (0644, less the
// umask); a file that was there keeps its permission bits. A link at `path`
// stays a link and the file it names is written; a link to nothing is not
// followed. False, with `reason` in the system's words, when it could not be
// written: the file at `path`, if any, is then as it was.
bool writeWholeFile(const std::string& path, const std::string& text, std::string& reason);
// The same, a file made afresh with `newFileMode` instead (0600 for a secret
// of the player's, which no other user may read even for a moment).
bool writeWholeFile(const std::string& path, const std::string& text, std::string& reason, unsigned newFileMode);

// The folder that holds `path` ("." for a bare name), and its name in it.
std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);

// How a written file and its folder are put on the disk: fsync, unless a test
// looks at what is synced and when.
extern int (*wholeFileSync)(int fd);
