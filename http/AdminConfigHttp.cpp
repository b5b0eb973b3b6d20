#include "http/AdminConfigHttp.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/Repertoire.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/AdressesIP.h"
#include "platform/CheminsSysteme.h"
#include "platform/CodesErreurWindows.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/JournalSysteme.h"
#include "platform/MagasinCertificats.h"
#include "platform/OperationsFichiers.h"

MK_DEFINIR_CLASSE(EExceptionConfigurationHttp, Exception, nullptr)
MK_DEFINIR_CLASSE(TAdminConfigHttp, TObject, nullptr)

namespace {

const char16_t* const kMagasinParDefaut = u"MY";

// Store names become folder names: letters, digits, "_" and "-".
bool EstNomMagasin(ChaineVue ANom) {
  if (ANom.empty() || ANom.size() > 64) return false;
  for (const Char c : ANom)
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'))
      return false;
  return true;
}

// Reads "a.b.c.d:port" or "[v6]:port" into the binding's family, buffer and
// canonical mask; AFamille 0 takes the family from the text. False when the
// text is no such address.
bool LireMasque(ChaineVue AMasque, uint16_t AFamille, TypeLiaisonCertificat& ALiaison) {
  const size_t deuxPoints = AMasque.rfind(u':');
  if (deuxPoints == ChaineVue::npos) return false;
  ChaineVue adresse = AMasque.substr(0, deuxPoints);
  const ChaineVue port = AMasque.substr(deuxPoints + 1);
  uint16_t numero = 0;
  if (!LireNumeroPort(port, numero)) return false;
  uint16_t famille = cFamilleAdresseIPv4;
  if (!adresse.empty() && adresse.front() == u'[') {
    if (adresse.back() != u']') return false;
    adresse = adresse.substr(1, adresse.size() - 2);
    famille = cFamilleAdresseIPv6;
  }
  if (AFamille != 0 && AFamille != famille) return false;
  const TypeFamilleAdresseIP genre =
      famille == cFamilleAdresseIPv4 ? TypeFamilleAdresseIP::FAI_IPv4 : TypeFamilleAdresseIP::FAI_IPv6;
  std::array<uint8_t, 16> octets{};
  if (!LireAdresseIP(genre, adresse, octets)) return false;
  std::array<uint8_t, 28> tampon{};
  tampon[0] = static_cast<uint8_t>(famille & 0xFF);
  tampon[1] = static_cast<uint8_t>(famille >> 8);
  tampon[2] = static_cast<uint8_t>(numero >> 8);
  tampon[3] = static_cast<uint8_t>(numero & 0xFF);
  if (famille == cFamilleAdresseIPv4)
    std::copy(octets.begin(), octets.begin() + 4, tampon.begin() + 4);
  else
    std::copy(octets.begin(), octets.end(), tampon.begin() + 8);
  const Chaine texte = TexteAdresseIP(genre, octets);
  ALiaison.Buffer = tampon;
  ALiaison.TypeAdresse = famille;
  ALiaison.MasqueReseau = (famille == cFamilleAdresseIPv6 ? u"[" + texte + u"]" : texte) + u":" + IntToStr(numero);
  return true;
}

bool MemeAdresse(const TypeLiaisonCertificat& A, const TypeLiaisonCertificat& B) { return A.Buffer == B.Buffer; }

Chaine NomCertificatLie(const TypeLiaisonCertificat& ALiaison) {
  const TMagasinCertificats magasin(TAdminConfigHttp::RepertoireMagasin(ALiaison.NomMagasin));
  TCertificatMagasin certificat;
  if (magasin.Existe() && magasin.Chercher(ALiaison.HashCertificat, certificat)) return certificat.NomSimple;
  return LoadResString(rsConfigHttpCertificatIntrouvable);
}

// The file's bindings, checked. 0, or the error: an errno value (ATexte its
// text) or ERROR_INVALID_DATA (ATexte the line at fault).
int32_t LireLiaisons(std::vector<TypeLiaisonCertificat>& ALiaisons, Chaine& ATexte) {
  ALiaisons.clear();
  const Chaine nomFichier = TAdminConfigHttp::FichierLiaisons();
  std::vector<std::string> lignes;
  const int32_t code = LireLignesConfiguration(nomFichier, lignes);
  if (code != 0) {
    ATexte = SysErrorMessage(code);
    return code;
  }
  int32_t numero = 0;
  for (const std::string& ligne : lignes) {
    ++numero;
    if (ligne.empty()) continue;
    std::vector<Chaine> champs;
    size_t p = 0;
    for (;;) {
      const size_t espace = ligne.find(' ', p);
      champs.push_back(DepuisUtf8(ligne.substr(p, espace == std::string::npos ? std::string::npos : espace - p)));
      if (espace == std::string::npos) break;
      p = espace + 1;
    }
    TypeLiaisonCertificat liaison;
    bool lue = (champs.size() == 3 || champs.size() == 4) && LireMasque(champs[0], 0, liaison) &&
               LireEmpreinteHexa(champs[1], liaison.HashCertificat) && champs[2].size() == 38 &&
               TryStringToGUID(champs[2], liaison.AppId);
    if (lue && champs.size() == 4) {
      lue = EstNomMagasin(champs[3]) && champs[3] != kMagasinParDefaut;
      liaison.NomMagasin = champs[3];
    }
    for (const TypeLiaisonCertificat& autre : ALiaisons) lue = lue && !MemeAdresse(autre, liaison);
    if (!lue) {
      ATexte = Format(LoadResString(rsConfigHttpLigneIncorrecte), {nomFichier, numero});
      return ERROR_INVALID_DATA;
    }
    if (liaison.NomMagasin.empty()) liaison.NomMagasin = kMagasinParDefaut;
    ALiaisons.push_back(std::move(liaison));
  }
  for (TypeLiaisonCertificat& liaison : ALiaisons) liaison.NomCertificat = NomCertificatLie(liaison);
  return 0;
}

// The bindings as lines of the file; 0 or the errno value of the failure.
int32_t EcrireLiaisons(const std::vector<TypeLiaisonCertificat>& ALiaisons) {
  std::string contenu;
  for (const TypeLiaisonCertificat& liaison : ALiaisons) {
    contenu += VersUtf8(liaison.MasqueReseau) + " " + VersUtf8(EmpreinteEnHexa(liaison.HashCertificat)) + " " +
               VersUtf8(GUIDToString(liaison.AppId));
    if (!liaison.NomMagasin.empty() && liaison.NomMagasin != kMagasinParDefaut)
      contenu += " " + VersUtf8(liaison.NomMagasin);
    contenu += "\n";
  }
  if (!TAdminConfigHttp::PreparerRepertoire(TAdminConfigHttp::RepertoireConfiguration())) return GetLastError();
  if (!EcrireFichierAtomique(TAdminConfigHttp::FichierLiaisons(), contenu, false)) return GetLastError();
  return 0;
}

// The bindings, or the query's failure.
std::vector<TypeLiaisonCertificat> LiaisonsOuErreur() {
  std::vector<TypeLiaisonCertificat> liaisons;
  Chaine texte;
  const int32_t code = LireLiaisons(liaisons, texte);
  if (code != 0) throw EExceptionConfigurationHttp(Format(LoadResString(rsConfigHttpInterrogation), {code, texte}), code);
  return liaisons;
}

// The binding with its canonical mask; an invalid mask raises.
TypeLiaisonCertificat LiaisonVerifiee(const TypeLiaisonCertificat& ALiaison) {
  TypeLiaisonCertificat liaison = ALiaison;
  if (!LireMasque(ALiaison.MasqueReseau, ALiaison.TypeAdresse, liaison))
    throw EExceptionConfigurationHttp(Format(LoadResString(rsConfigHttpMasqueInvalide), {EINVAL, SysErrorMessage(EINVAL)}),
                                      EINVAL);
  return liaison;
}

Chaine NomPourMessage(const TypeLiaisonCertificat& ALiaison) {
  return !ALiaison.NomCertificat.empty() ? ALiaison.NomCertificat : NomCertificatLie(ALiaison);
}

}  // namespace

bool LireNumeroPort(ChaineVue ATexte, uint16_t& APort) {
  if (ATexte.empty() || ATexte.size() > 5) return false;
  int32_t numero = 0;
  for (const Char c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    numero = numero * 10 + (c - u'0');
  }
  if (numero < 1 || numero > 65535) return false;
  APort = static_cast<uint16_t>(numero);
  return true;
}

int32_t LireLignesConfiguration(const Chaine& ANomFichier, std::vector<std::string>& ALignes) {
  ALignes.clear();
  const std::string chemin = CheminNatif(ANomFichier);
  std::error_code erreur;
  if (!std::filesystem::exists(chemin, erreur))
    return !erreur || erreur == std::errc::no_such_file_or_directory ? 0 : erreur.value();
  if (std::filesystem::is_directory(chemin, erreur)) return EISDIR;
  errno = 0;
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return errno != 0 ? errno : EIO;
  const std::string contenu{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
  if (fichier.bad()) return EIO;
  size_t debut = 0;
  while (debut < contenu.size()) {
    size_t fin = contenu.find('\n', debut);
    if (fin == std::string::npos) fin = contenu.size();
    ALignes.push_back(contenu.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return 0;
}

Chaine TAdminConfigHttp::RepertoireConfiguration() { return TDirectory::RacineDonnees() + u"configuration-http/"; }

Chaine TAdminConfigHttp::RepertoireMagasin(const Chaine& ANomMagasin) {
  const Chaine nom = ANomMagasin.empty() ? Chaine(kMagasinParDefaut) : ANomMagasin;
  // A name that is no folder name is a store that does not exist.
  return RepertoireConfiguration() + u"magasins/" + (EstNomMagasin(nom) ? nom : Chaine(u"-")) + u"/";
}

bool TAdminConfigHttp::PreparerRepertoire(const Chaine& ADossier) {
  // "a/b/" names the folder "a/b".
  auto dossier = [](const Chaine& ATexte) {
    std::filesystem::path chemin(CheminNatif(ATexte));
    return chemin.has_filename() ? chemin : chemin.parent_path();
  };
  const std::filesystem::path racine = dossier(RepertoireConfiguration());
  const std::filesystem::path cible = dossier(ADossier);
  std::error_code erreur;
  std::filesystem::create_directories(cible, erreur);
  const auto lisible = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                       std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                       std::filesystem::perms::others_exec;
  const std::string texteRacine = racine.string();
  for (std::filesystem::path chemin = cible; !erreur; chemin = chemin.parent_path()) {
    const std::string texte = chemin.string();
    if (texte.size() < texteRacine.size() || texte.compare(0, texteRacine.size(), texteRacine) != 0 ||
        (texte.size() > texteRacine.size() && texte[texteRacine.size()] != '/'))
      break;
    std::filesystem::permissions(chemin, lisible, std::filesystem::perm_options::replace, erreur);
    if (texte.size() == texteRacine.size()) break;
  }
  if (erreur) {
    SetLastError(erreur.value());
    return false;
  }
  return true;
}

Chaine TAdminConfigHttp::FichierLiaisons() { return RepertoireConfiguration() + u"liaisons-certificats.txt"; }

TAdminConfigHttp::TAdminConfigHttp() {
  std::vector<TypeLiaisonCertificat> liaisons;
  Chaine texte;
  const int32_t code = LireLiaisons(liaisons, texte);
  if (code != 0) throw EExceptionConfigurationHttp(Format(LoadResString(rsConfigHttpConnexion), {code, texte}), code);
}

std::vector<TypeReservationUrl> TAdminConfigHttp::ListerReservationsUrl() { return {}; }

void TAdminConfigHttp::CreerReservation(const TypeReservationUrl& AReservation) {
  throw EExceptionConfigurationHttp(
      Format(LoadResString(rsConfigHttpReservation),
             {AReservation.PrefixeUrl, ERROR_NOT_SUPPORTED, LoadResString(rsConfigHttpReservationsIndisponibles)}),
      ERROR_NOT_SUPPORTED);
}

void TAdminConfigHttp::SupprimerReservation(const TypeReservationUrl& AReservation) {
  throw EExceptionConfigurationHttp(
      Format(LoadResString(rsConfigHttpSuppressionReservation),
             {AReservation.PrefixeUrl, ERROR_NOT_SUPPORTED, LoadResString(rsConfigHttpReservationsIndisponibles)}),
      ERROR_NOT_SUPPORTED);
}

bool TAdminConfigHttp::ChercherReservationParPrefixe(TypeReservationUrl&) { return false; }

bool TAdminConfigHttp::PrefixeUrlDejaReserve(const Chaine&) { return false; }

std::vector<TypeLiaisonCertificat> TAdminConfigHttp::ListerLiaisonsCertificats() { return LiaisonsOuErreur(); }

void TAdminConfigHttp::CreerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
  TypeLiaisonCertificat liaison = LiaisonVerifiee(ALiaison);
  auto echec = [&](int32_t ACode, const Chaine& ATexte) {
    return EExceptionConfigurationHttp(
        Format(LoadResString(rsConfigHttpCreationLiaison), {NomPourMessage(liaison), ACode, ATexte}), ACode);
  };
  if (liaison.HashCertificat.size() != 20)
    throw echec(ERROR_INVALID_PARAMETER, LoadResString(rsConfigHttpEmpreinteIncorrecte));
  if (!liaison.NomMagasin.empty() && !EstNomMagasin(liaison.NomMagasin))
    throw echec(ERROR_INVALID_PARAMETER, Format(LoadResString(rsConfigHttpMagasinIncorrect), {liaison.NomMagasin}));
  std::vector<TypeLiaisonCertificat> liaisons = LiaisonsOuErreur();
  for (const TypeLiaisonCertificat& autre : liaisons)
    if (MemeAdresse(autre, liaison)) throw echec(ERROR_ALREADY_EXISTS, LoadResString(rsConfigHttpLiaisonExiste));
  liaisons.push_back(liaison);
  const int32_t code = EcrireLiaisons(liaisons);
  if (code != 0) throw echec(code, SysErrorMessage(code));
}

void TAdminConfigHttp::SupprimerLiaisonCertificat(const TypeLiaisonCertificat& ALiaison) {
  const TypeLiaisonCertificat liaison = LiaisonVerifiee(ALiaison);
  auto echec = [&](int32_t ACode, const Chaine& ATexte) {
    return EExceptionConfigurationHttp(
        Format(LoadResString(rsConfigHttpSuppressionLiaison), {NomPourMessage(liaison), ACode, ATexte}), ACode);
  };
  std::vector<TypeLiaisonCertificat> liaisons = LiaisonsOuErreur();
  for (auto it = liaisons.begin(); it != liaisons.end(); ++it) {
    if (!MemeAdresse(*it, liaison)) continue;
    liaisons.erase(it);
    const int32_t code = EcrireLiaisons(liaisons);
    if (code != 0) throw echec(code, SysErrorMessage(code));
    return;
  }
  throw echec(ERROR_FILE_NOT_FOUND, LoadResString(rsConfigHttpLiaisonAbsente));
}

bool TAdminConfigHttp::ChercherLiaisonParMasqueReseauEtTypeAdresse(TypeLiaisonCertificat& ALiaison) {
  const TypeLiaisonCertificat liaison = LiaisonVerifiee(ALiaison);
  for (TypeLiaisonCertificat& trouvee : LiaisonsOuErreur())
    if (MemeAdresse(trouvee, liaison)) {
      ALiaison = std::move(trouvee);
      return true;
    }
  return false;
}

bool EstAdministrateurWindows() { return ProcessusEnRoot(); }

bool ExecuterEnAdministrateur(void*, const Chaine& AProgramme, const Chaine&, int32_t) {
  EcrireJournalSysteme(TypeEvenementSysteme::TES_Avertissement, 0,
                       Format(LoadResString(rsConfigHttpElevationImpossible), {AProgramme}));
  return false;
}
