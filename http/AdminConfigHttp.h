#pragma once
// The configuration of the sign-on callback listener (ServeurHttp.h): URL
// reservations and certificate bindings.
//
// Certificates live in stores of the machine kept under the program's data
// root ("configuration-http/magasins/<store>/", the default store "MY"; see
// platform/MagasinCertificats.h). A binding gives an address and port (the
// network mask "0.0.0.0:8443" or "[::]:8443") the SHA-1 thumbprint of a
// certificate of a store; the bindings are one file,
// "configuration-http/liaisons-certificats.txt", in the form
// format-liaisons-certificats.md describes, replaced whole through a
// temporary file at each change. An https prefix listens with the
// certificate bound to its address and port, else to 0.0.0.0 or [::] with
// that port.
//
// Linux grants listening per port, not per URL (any account above port
// 1023; below it, root or the CAP_NET_BIND_SERVICE capability): there are no
// URL reservations. The list is empty, no prefix is reserved, and creating
// or deleting one raises its message with ERROR_NOT_SUPPORTED.
//
// Failures raise EExceptionConfigurationHttp with the operation's message,
// the error code in eight hexadecimal digits and the system's text. Main
// thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/UrlDecomposee.h"
#include "platform/Classe.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/Texte.h"

class EExceptionConfigurationHttp : public Exception {
  MK_CLASSE(EExceptionConfigurationHttp);

 public:
  EExceptionConfigurationHttp(const Chaine& AMessage, int32_t ACode) : Exception(AMessage), FCode(ACode) {}
  int32_t Code() const { return FCode; }

 private:
  int32_t FCode;
};

struct TypeReservationUrl {
  Chaine PrefixeUrl;
  Chaine Sddl;
  TypeUrlDecomposee PrefixeUrlDecompose;
};

// The address families of a binding, as Windows numbers them.
inline constexpr uint16_t cFamilleAdresseIPv4 = 2;
inline constexpr uint16_t cFamilleAdresseIPv6 = 23;

struct TypeLiaisonCertificat {
  // The socket address as Windows lays it out (family in 2 little-endian
  // bytes, port in 2 big-endian bytes, then for IPv4 the 4 address bytes,
  // for IPv6 4 bytes of flow, the 16 address bytes and 4 bytes of scope).
  std::array<uint8_t, 28> Buffer{};
  Chaine MasqueReseau;
  // cFamilleAdresseIPv4 or cFamilleAdresseIPv6; 0 to take it from the mask.
  uint16_t TypeAdresse = 0;
  std::vector<uint8_t> HashCertificat;
  TGUID AppId;
  // Empty: "MY".
  Chaine NomMagasin;
  // The simple name of the certificate's subject, or "Certificat
  // introuvable".
  Chaine NomCertificat;
};

class TAdminConfigHttp : public TObject {
  MK_CLASSE(TAdminConfigHttp);

 public:
  // Reads the bindings file: one that cannot be read, or is not in its
  // form, raises "La connexion au service de configuration du serveur HTTP
  // a échoué (...)". A missing file is no binding.
  TAdminConfigHttp();

  // Always empty here.
  std::vector<TypeReservationUrl> ListerReservationsUrl();
  // Raise their message with ERROR_NOT_SUPPORTED.
  void CreerReservation(const TypeReservationUrl& AReservation);
  void SupprimerReservation(const TypeReservationUrl& AReservation);
  // False: no prefix is reserved.
  bool ChercherReservationParPrefixe(TypeReservationUrl& AReservation);
  bool PrefixeUrlDejaReserve(const Chaine& APrefixe);

  // In the file's order.
  std::vector<TypeLiaisonCertificat> ListerLiaisonsCertificats();
  // Adds the binding; one of the same address and port raises
  // ERROR_ALREADY_EXISTS, an invalid mask "Masque réseau invalide (...)".
  void CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  // Removes the binding of that address and port; a missing one raises
  // ERROR_FILE_NOT_FOUND.
  void SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison);
  // The binding of ALiaison's address and port replaces ALiaison; false
  // when there is none.
  bool ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison);

  // Creates the folder under the configuration folder with every missing
  // parent, and gives the configuration's folders on its way the mode 0755:
  // certificates, bindings and the proxy setting are read by every account
  // (the listing of an account that is not root), while the private keys
  // keep their own mode 0600. False with the reason in GetLastError().
  static bool PreparerRepertoire(const Chaine& ADossier);
  // Under the program's data root, each ended by "/".
  static Chaine RepertoireConfiguration();
  static Chaine RepertoireMagasin(const Chaine& ANomMagasin);
  static Chaine FichierLiaisons();
};

// A port of a network mask: decimal digits only, 1 to 65535.
bool LireNumeroPort(ChaineVue ATexte, uint16_t& APort);

// The lines of a file of the configuration (each without its LF), in order;
// a missing file has none. 0, or the errno value of the failure (EISDIR for
// a folder in its place).
int32_t LireLignesConfiguration(const Chaine& ANomFichier, std::vector<std::string>& ALignes);

// Whether the program runs with the rights of the machine's administrator
// (root).
bool EstAdministrateurWindows();
// A server has no prompt to raise a program's rights: nothing is started,
// the system journal tells why, and the answer is false.
bool ExecuterEnAdministrateur(void* AFenetre, const Chaine& AProgramme, const Chaine& AParametres, int32_t AAttente);
