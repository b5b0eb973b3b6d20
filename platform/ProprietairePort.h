#pragma once
// Which program holds a local TCP or UDP port, for the message of a port
// that cannot be bound: the system's endpoint tables (<racine>/net/tcp,
// tcp6, udp, udp6) give the socket that holds the port, the processes'
// descriptor folders (<racine>/<pid>/fd) the process that owns that socket,
// and its executable (or, when hidden, its command name) the program's name.
// The root is "/proc" but for tests.
//
// Anything that cannot be read (another user's processes, a table missing)
// counts as not found: the answer is then empty and the caller uses its
// standard text.
#include <cstdint>
#include <string>

#include "platform/Texte.h"

enum class TypeProtocolePort : uint8_t { Tcp, Udp };

Chaine ProgrammeUtilisantPort(TypeProtocolePort AProtocole, uint16_t APort, const std::string& ARacine = "/proc");
