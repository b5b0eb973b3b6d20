#include "platform/MessagesDevTools.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Format.h"

const TResourceString rsDevToolsMessageTropLong{"plateforme.DevToolsMessageTropLong",
                                                u"Message du navigateur ignoré : plus de %d octets"};
const TResourceString rsDevToolsMessageIllisible{"plateforme.DevToolsMessageIllisible",
                                                 u"Message du navigateur illisible (%s)"};
const TResourceString rsDevToolsReponseErreur{"plateforme.DevToolsReponseErreur",
                                              u"Le navigateur refuse la commande %0:s : %1:s"};

TLecteurMessagesDevTools::TLecteurMessagesDevTools(TSurMessage ASurMessage, TSurErreur ASurErreur)
    : FSurMessage(std::move(ASurMessage)), FSurErreur(std::move(ASurErreur)) {}

void TLecteurMessagesDevTools::Ajouter(std::string_view AOctets) {
  while (!AOctets.empty()) {
    const size_t nul = AOctets.find('\0');
    const std::string_view morceau = AOctets.substr(0, nul);
    if (!FTropLong) {
      if (FEnCours.size() + morceau.size() > kTailleMaxMessageDevTools) {
        // Dropped whole: a truncated message could read as another one.
        FTropLong = true;
        FEnCours.clear();
        FEnCours.shrink_to_fit();
        FSurErreur(VersUtf8(Format(LoadResString(rsDevToolsMessageTropLong),
                                   {static_cast<long long>(kTailleMaxMessageDevTools)})));
      } else {
        FEnCours.append(morceau);
      }
    }
    if (nul == std::string_view::npos) return;
    AOctets.remove_prefix(nul + 1);
    if (FTropLong) {
      FTropLong = false;
      continue;
    }
    std::string message;
    message.swap(FEnCours);
    Traiter(message);
  }
}

void TLecteurMessagesDevTools::Traiter(std::string_view AMessage) {
  // Without exceptions: a text that is no JSON answers "discarded".
  nlohmann::json objet = nlohmann::json::parse(AMessage, nullptr, false);
  if (objet.is_discarded()) {
    FSurErreur(VersUtf8(Format(LoadResString(rsDevToolsMessageIllisible), {Chaine(u"JSON")})));
    return;
  }
  if (!objet.is_object()) {
    FSurErreur(VersUtf8(Format(LoadResString(rsDevToolsMessageIllisible), {Chaine(u"objet attendu")})));
    return;
  }
  FSurMessage(objet);
}

std::string MessageDevTools(const nlohmann::json& AMessage) {
  // Invalid UTF-8 in a text is replaced rather than raised: the texts sent
  // are URLs the user or a page gave.
  std::string texte = AMessage.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  texte.push_back('\0');
  return texte;
}

namespace {

// The browser's own numbering of its network errors.
constexpr std::array<std::pair<std::string_view, int32_t>, 120> kErreursReseau{{
    {"IO_PENDING", -1},
    {"FAILED", -2},
    {"ABORTED", -3},
    {"INVALID_ARGUMENT", -4},
    {"INVALID_HANDLE", -5},
    {"FILE_NOT_FOUND", -6},
    {"TIMED_OUT", -7},
    {"FILE_TOO_BIG", -8},
    {"UNEXPECTED", -9},
    {"ACCESS_DENIED", -10},
    {"NOT_IMPLEMENTED", -11},
    {"INSUFFICIENT_RESOURCES", -12},
    {"OUT_OF_MEMORY", -13},
    {"UPLOAD_FILE_CHANGED", -14},
    {"SOCKET_NOT_CONNECTED", -15},
    {"FILE_EXISTS", -16},
    {"FILE_PATH_TOO_LONG", -17},
    {"FILE_NO_SPACE", -18},
    {"FILE_VIRUS_INFECTED", -19},
    {"BLOCKED_BY_CLIENT", -20},
    {"NETWORK_CHANGED", -21},
    {"BLOCKED_BY_ADMINISTRATOR", -22},
    {"SOCKET_IS_CONNECTED", -23},
    {"UPLOAD_STREAM_REWIND_NOT_SUPPORTED", -25},
    {"CONTEXT_SHUT_DOWN", -26},
    {"BLOCKED_BY_RESPONSE", -27},
    {"CLEARTEXT_NOT_PERMITTED", -29},
    {"BLOCKED_BY_CSP", -30},
    {"H2_OR_QUIC_REQUIRED", -31},
    {"BLOCKED_BY_ORB", -32},
    {"CONNECTION_CLOSED", -100},
    {"CONNECTION_RESET", -101},
    {"CONNECTION_REFUSED", -102},
    {"CONNECTION_ABORTED", -103},
    {"CONNECTION_FAILED", -104},
    {"NAME_NOT_RESOLVED", -105},
    {"INTERNET_DISCONNECTED", -106},
    {"SSL_PROTOCOL_ERROR", -107},
    {"ADDRESS_INVALID", -108},
    {"ADDRESS_UNREACHABLE", -109},
    {"SSL_CLIENT_AUTH_CERT_NEEDED", -110},
    {"TUNNEL_CONNECTION_FAILED", -111},
    {"NO_SSL_VERSIONS_ENABLED", -112},
    {"SSL_VERSION_OR_CIPHER_MISMATCH", -113},
    {"SSL_RENEGOTIATION_REQUESTED", -114},
    {"PROXY_AUTH_UNSUPPORTED", -115},
    {"BAD_SSL_CLIENT_AUTH_CERT", -117},
    {"CONNECTION_TIMED_OUT", -118},
    {"HOST_RESOLVER_QUEUE_TOO_LARGE", -119},
    {"SOCKS_CONNECTION_FAILED", -120},
    {"SOCKS_CONNECTION_HOST_UNREACHABLE", -121},
    {"ALPN_NEGOTIATION_FAILED", -122},
    {"SSL_NO_RENEGOTIATION", -123},
    {"WINSOCK_UNEXPECTED_WRITTEN_BYTES", -124},
    {"SSL_DECOMPRESSION_FAILURE_ALERT", -125},
    {"SSL_BAD_RECORD_MAC_ALERT", -126},
    {"PROXY_AUTH_REQUESTED", -127},
    {"PROXY_CONNECTION_FAILED", -130},
    {"MANDATORY_PROXY_CONFIGURATION_FAILED", -131},
    {"PRECONNECT_MAX_SOCKET_LIMIT", -133},
    {"SSL_CLIENT_AUTH_PRIVATE_KEY_ACCESS_DENIED", -134},
    {"SSL_CLIENT_AUTH_CERT_NO_PRIVATE_KEY", -135},
    {"PROXY_CERTIFICATE_INVALID", -136},
    {"NAME_RESOLUTION_FAILED", -137},
    {"NETWORK_ACCESS_DENIED", -138},
    {"TEMPORARILY_THROTTLED", -139},
    {"HTTPS_PROXY_TUNNEL_RESPONSE_REDIRECT", -140},
    {"SSL_CLIENT_AUTH_SIGNATURE_FAILED", -141},
    {"MSG_TOO_BIG", -142},
    {"WS_PROTOCOL_ERROR", -145},
    {"ADDRESS_IN_USE", -147},
    {"SSL_HANDSHAKE_NOT_COMPLETED", -148},
    {"SSL_BAD_PEER_PUBLIC_KEY", -149},
    {"SSL_PINNED_KEY_NOT_IN_CERT_CHAIN", -150},
    {"CLIENT_AUTH_CERT_TYPE_UNSUPPORTED", -151},
    {"SSL_DECRYPT_ERROR_ALERT", -153},
    {"WS_THROTTLE_QUEUE_TOO_LARGE", -154},
    {"SSL_SERVER_CERT_CHANGED", -156},
    {"SSL_UNRECOGNIZED_NAME_ALERT", -159},
    {"CERT_COMMON_NAME_INVALID", -200},
    {"CERT_DATE_INVALID", -201},
    {"CERT_AUTHORITY_INVALID", -202},
    {"CERT_CONTAINS_ERRORS", -203},
    {"CERT_NO_REVOCATION_MECHANISM", -204},
    {"CERT_UNABLE_TO_CHECK_REVOCATION", -205},
    {"CERT_REVOKED", -206},
    {"CERT_INVALID", -207},
    {"CERT_WEAK_SIGNATURE_ALGORITHM", -208},
    {"CERT_NON_UNIQUE_NAME", -210},
    {"CERT_WEAK_KEY", -211},
    {"CERT_NAME_CONSTRAINT_VIOLATION", -212},
    {"CERT_VALIDITY_TOO_LONG", -213},
    {"CERTIFICATE_TRANSPARENCY_REQUIRED", -214},
    {"CERT_SYMANTEC_LEGACY", -215},
    {"CERT_KNOWN_INTERCEPTION_BLOCKED", -217},
    {"INVALID_URL", -300},
    {"DISALLOWED_URL_SCHEME", -301},
    {"UNKNOWN_URL_SCHEME", -302},
    {"INVALID_REDIRECT", -303},
    {"TOO_MANY_REDIRECTS", -310},
    {"UNSAFE_REDIRECT", -311},
    {"UNSAFE_PORT", -312},
    {"INVALID_RESPONSE", -320},
    {"INVALID_CHUNKED_ENCODING", -321},
    {"METHOD_NOT_SUPPORTED", -322},
    {"UNEXPECTED_PROXY_AUTH", -323},
    {"EMPTY_RESPONSE", -324},
    {"RESPONSE_HEADERS_TOO_BIG", -325},
    {"PAC_SCRIPT_FAILED", -327},
    {"REQUEST_RANGE_NOT_SATISFIABLE", -328},
    {"MALFORMED_IDENTITY", -329},
    {"CONTENT_DECODING_FAILED", -330},
    {"NETWORK_IO_SUSPENDED", -331},
    {"NO_SUPPORTED_PROXIES", -336},
    {"HTTP2_PROTOCOL_ERROR", -337},
    {"INVALID_AUTH_CREDENTIALS", -338},
    {"UNSUPPORTED_AUTH_SCHEME", -339},
    {"RESPONSE_HEADERS_MULTIPLE_CONTENT_LENGTH", -346},
    {"CACHE_MISS", -400},
    {"INSECURE_RESPONSE", -501},
}};

}  // namespace

int32_t CodeErreurReseauNavigateur(std::string_view ANom) {
  if (ANom.starts_with("net::")) ANom.remove_prefix(5);
  if (!ANom.starts_with("ERR_")) return 0;
  ANom.remove_prefix(4);
  const auto trouve = std::find_if(kErreursReseau.begin(), kErreursReseau.end(),
                                   [ANom](const auto& AErreur) { return AErreur.first == ANom; });
  return trouve == kErreursReseau.end() ? 0 : trouve->second;
}
