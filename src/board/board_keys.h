// Secrets and digests for the board, from libsodium: a player's key and a
// run token drawn at random, the hash the board keeps in place of a key, a
// comparison that takes the same time wherever two digests differ, and
// base64 for a demo written out as text.
#pragma once

#include <string>
#include <vector>

// Starts libsodium once; false when it cannot (the board then does not run).
bool startBoardKeys();
// `bytes` random bytes as lowercase hex.
std::string randomHex(std::size_t bytes);
// A 32-byte BLAKE2b digest of `data`, as hex.
std::string digestHex(const std::string& data);
std::string digestHex(const std::vector<unsigned char>& data);
// Equal strings, compared in constant time for strings of one length.
bool sameSecret(const std::string& a, const std::string& b);
std::string base64Of(const std::string& bytes);
