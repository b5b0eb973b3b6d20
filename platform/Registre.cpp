#include "platform/Registre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/ErreurSysteme.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/RessourcesPlateforme.h"

namespace {

constexpr char kEntete[] = "MKREGISTRE 1";

struct TValeurStockee {
  Chaine Nom;
  uint32_t Type = REG_NONE;
  std::vector<uint8_t> Donnees;
};

struct TClefStockee {
  TRacineRegistre Racine = TRacineRegistre::HKEY_CURRENT_USER;
  std::vector<Chaine> Noms;
  std::vector<TValeurStockee> Valeurs;
};

struct TContenu {
  std::vector<TClefStockee> Clefs;
};

Chaine Repli(ChaineVue ANom) { return AnsiUpperCase(ANom); }

bool MemeNom(ChaineVue A, ChaineVue B) { return A == B || Repli(A) == Repli(B); }

std::vector<Chaine> NomsDuChemin(ChaineVue AChemin) {
  std::vector<Chaine> noms;
  size_t debut = 0;
  for (size_t i = 0; i <= AChemin.size(); ++i) {
    if (i == AChemin.size() || AChemin[i] == u'\\') {
      if (i > debut) noms.emplace_back(AChemin.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  return noms;
}

bool EstSubstitut(Char C) { return C >= 0xD800 && C <= 0xDFFF; }
bool EstSubstitutHaut(Char C) { return C >= 0xD800 && C <= 0xDBFF; }
bool EstSubstitutBas(Char C) { return C >= 0xDC00 && C <= 0xDFFF; }

// A key name can be written in a header line as it is.
bool NomDeClefValide(ChaineVue ANom) {
  for (size_t i = 0; i < ANom.size(); ++i) {
    const Char c = ANom[i];
    if (c < 0x20 || c == 0x7F) return false;
    if (EstSubstitutHaut(c) && i + 1 < ANom.size() && EstSubstitutBas(ANom[i + 1])) {
      ++i;
      continue;
    }
    if (EstSubstitut(c)) return false;
  }
  return true;
}

// AClef's first ANombre names are the first ANombre of ANoms.
bool ClefCommencePar(const TClefStockee& AClef, TRacineRegistre ARacine, const std::vector<Chaine>& ANoms, size_t ANombre) {
  if (AClef.Racine != ARacine || AClef.Noms.size() < ANombre) return false;
  for (size_t i = 0; i < ANombre; ++i) {
    if (!MemeNom(AClef.Noms[i], ANoms[i])) return false;
  }
  return true;
}

bool MemeClef(const TClefStockee& AClef, TRacineRegistre ARacine, const std::vector<Chaine>& ANoms, size_t ANombre) {
  return AClef.Noms.size() == ANombre && ClefCommencePar(AClef, ARacine, ANoms, ANombre);
}

TClefStockee* TrouverClef(TContenu& AContenu, TRacineRegistre ARacine, const std::vector<Chaine>& ANoms,
                          size_t ANombre) {
  for (TClefStockee& clef : AContenu.Clefs) {
    if (MemeClef(clef, ARacine, ANoms, ANombre)) return &clef;
  }
  return nullptr;
}

TValeurStockee* TrouverValeur(TClefStockee& AClef, ChaineVue ANom) {
  for (TValeurStockee& valeur : AClef.Valeurs) {
    if (MemeNom(valeur.Nom, ANom)) return &valeur;
  }
  return nullptr;
}

// ------------------------------------------------------------- text form

const char* NomRacine(TRacineRegistre ARacine) {
  return ARacine == TRacineRegistre::HKEY_LOCAL_MACHINE ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

void AjouterHex(std::string& ATexte, uint32_t AValeur, int AChiffres) {
  static const char kChiffres[] = "0123456789ABCDEF";
  for (int i = AChiffres - 1; i >= 0; --i) ATexte += kChiffres[(AValeur >> (4 * i)) & 0xF];
}

// A quoted text: escapes for the quote, the backslash, controls and unpaired
// surrogates; everything else in UTF-8.
std::string TexteEntreGuillemets(ChaineVue ATexte) {
  Chaine sur;
  std::string resultat = "\"";
  auto vider = [&]() {
    resultat += VersUtf8(sur);
    sur.clear();
  };
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const Char c = ATexte[i];
    if (EstSubstitutHaut(c) && i + 1 < ATexte.size() && EstSubstitutBas(ATexte[i + 1])) {
      sur += c;
      sur += ATexte[++i];
      continue;
    }
    const char* echappement = nullptr;
    switch (c) {
      case u'"': echappement = "\\\""; break;
      case u'\\': echappement = "\\\\"; break;
      case 0: echappement = "\\0"; break;
      case u'\n': echappement = "\\n"; break;
      case u'\r': echappement = "\\r"; break;
      case u'\t': echappement = "\\t"; break;
      default: break;
    }
    if (echappement != nullptr) {
      vider();
      resultat += echappement;
    } else if (c < 0x20 || c == 0x7F || EstSubstitut(c)) {
      vider();
      resultat += "\\u";
      AjouterHex(resultat, c, 4);
    } else {
      sur += c;
    }
  }
  vider();
  resultat += '"';
  return resultat;
}

Chaine UnitesDepuisOctets(const std::vector<uint8_t>& AOctets) {
  Chaine texte(AOctets.size() / 2, u'\0');
  for (size_t i = 0; i < texte.size(); ++i) {
    texte[i] = static_cast<Char>(AOctets[2 * i] | (AOctets[2 * i + 1] << 8));
  }
  return texte;
}

std::vector<uint8_t> OctetsDepuisUnites(ChaineVue ATexte) {
  std::vector<uint8_t> octets;
  octets.reserve(ATexte.size() * 2);
  for (Char c : ATexte) {
    octets.push_back(static_cast<uint8_t>(c & 0xFF));
    octets.push_back(static_cast<uint8_t>(c >> 8));
  }
  return octets;
}

std::string LigneValeur(const TValeurStockee& AValeur) {
  std::string ligne = AValeur.Nom.empty() ? std::string("@") : TexteEntreGuillemets(AValeur.Nom);
  ligne += '=';
  const auto& octets = AValeur.Donnees;
  if ((AValeur.Type == REG_SZ || AValeur.Type == REG_MULTI_SZ) && octets.size() % 2 == 0) {
    ligne += AValeur.Type == REG_SZ ? "sz:" : "multi_sz:";
    ligne += TexteEntreGuillemets(UnitesDepuisOctets(octets));
  } else if (AValeur.Type == REG_DWORD && octets.size() == 4) {
    ligne += "dword:";
    AjouterHex(ligne,
               static_cast<uint32_t>(octets[0] | (octets[1] << 8) | (octets[2] << 16)) |
                   (static_cast<uint32_t>(octets[3]) << 24),
               8);
  } else {
    ligne += "hex(" + std::to_string(AValeur.Type) + "):";
    for (size_t i = 0; i < octets.size(); ++i) {
      if (i > 0) ligne += ',';
      AjouterHex(ligne, octets[i], 2);
    }
  }
  return ligne;
}

std::vector<uint8_t> Serialiser(const TContenu& AContenu) {
  std::vector<const TClefStockee*> ordre;
  for (const TClefStockee& clef : AContenu.Clefs) ordre.push_back(&clef);
  // Tree order: each key right after its parent, siblings by name.
  std::sort(ordre.begin(), ordre.end(), [](const TClefStockee* A, const TClefStockee* B) {
    if (A->Racine != B->Racine) return A->Racine < B->Racine;
    const size_t n = std::min(A->Noms.size(), B->Noms.size());
    for (size_t i = 0; i < n; ++i) {
      const Chaine a = Repli(A->Noms[i]), b = Repli(B->Noms[i]);
      if (a != b) return a < b;
    }
    return A->Noms.size() < B->Noms.size();
  });
  std::string texte = std::string(kEntete) + "\n";
  for (const TClefStockee* clef : ordre) {
    texte += "\n[";
    texte += NomRacine(clef->Racine);
    for (const Chaine& nom : clef->Noms) texte += "\\" + VersUtf8(nom);
    texte += "]\n";
    for (const TValeurStockee& valeur : clef->Valeurs) texte += LigneValeur(valeur) + "\n";
  }
  return std::vector<uint8_t>(texte.begin(), texte.end());
}

// Reads the text form; false on the first line that breaks it.
class TAnalyseur {
 public:
  explicit TAnalyseur(ChaineVue ALigne) : FLigne(ALigne) {}

  bool Fin() const { return FPosition >= FLigne.size(); }
  bool Lire(Char ACaractere) {
    if (Fin() || FLigne[FPosition] != ACaractere) return false;
    ++FPosition;
    return true;
  }
  bool LireMot(ChaineVue AMot) {
    if (FLigne.substr(FPosition, AMot.size()) != AMot) return false;
    FPosition += AMot.size();
    return true;
  }
  bool LireHex(int AChiffres, uint32_t& AValeur) {
    AValeur = 0;
    for (int i = 0; i < AChiffres; ++i) {
      if (Fin()) return false;
      const Char c = FLigne[FPosition++];
      uint32_t chiffre;
      if (c >= u'0' && c <= u'9') {
        chiffre = c - u'0';
      } else if (c >= u'A' && c <= u'F') {
        chiffre = c - u'A' + 10;
      } else if (c >= u'a' && c <= u'f') {
        chiffre = c - u'a' + 10;
      } else {
        return false;
      }
      AValeur = (AValeur << 4) | chiffre;
    }
    return true;
  }
  bool LireDecimal(uint32_t& AValeur) {
    AValeur = 0;
    const size_t debut = FPosition;
    while (!Fin() && FLigne[FPosition] >= u'0' && FLigne[FPosition] <= u'9') {
      if (FPosition - debut >= 9) return false;
      AValeur = AValeur * 10 + (FLigne[FPosition++] - u'0');
    }
    return FPosition > debut;
  }
  bool LireGuillemets(Chaine& ATexte) {
    ATexte.clear();
    if (!Lire(u'"')) return false;
    for (;;) {
      if (Fin()) return false;
      const Char c = FLigne[FPosition++];
      if (c == u'"') return true;
      if (c < 0x20 || c == 0x7F) return false;
      if (c != u'\\') {
        ATexte += c;
        continue;
      }
      if (Fin()) return false;
      switch (FLigne[FPosition++]) {
        case u'"': ATexte += u'"'; break;
        case u'\\': ATexte += u'\\'; break;
        case u'0': ATexte += u'\0'; break;
        case u'n': ATexte += u'\n'; break;
        case u'r': ATexte += u'\r'; break;
        case u't': ATexte += u'\t'; break;
        case u'u': {
          uint32_t unite = 0;
          if (!LireHex(4, unite)) return false;
          ATexte += static_cast<Char>(unite);
          break;
        }
        default: return false;
      }
    }
  }

 private:
  ChaineVue FLigne;
  size_t FPosition = 0;
};

bool AnalyserEntete(ChaineVue ALigne, TClefStockee& AClef) {
  const ChaineVue interieur = ALigne.substr(1, ALigne.size() - 2);
  std::vector<Chaine> noms;
  size_t debut = 0;
  for (size_t i = 0; i <= interieur.size(); ++i) {
    if (i == interieur.size() || interieur[i] == u'\\') {
      if (i == debut) return false;
      noms.emplace_back(interieur.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  if (noms[0] == u"HKEY_LOCAL_MACHINE") {
    AClef.Racine = TRacineRegistre::HKEY_LOCAL_MACHINE;
  } else if (noms[0] == u"HKEY_CURRENT_USER") {
    AClef.Racine = TRacineRegistre::HKEY_CURRENT_USER;
  } else {
    return false;
  }
  noms.erase(noms.begin());
  for (const Chaine& nom : noms) {
    if (!NomDeClefValide(nom)) return false;
  }
  AClef.Noms = std::move(noms);
  return true;
}

bool AnalyserValeur(ChaineVue ALigne, TValeurStockee& AValeur) {
  TAnalyseur analyseur(ALigne);
  if (!analyseur.Lire(u'@') && !analyseur.LireGuillemets(AValeur.Nom)) return false;
  if (!analyseur.Lire(u'=')) return false;
  Chaine texte;
  if (analyseur.LireMot(u"sz:")) {
    AValeur.Type = REG_SZ;
    if (!analyseur.LireGuillemets(texte)) return false;
    AValeur.Donnees = OctetsDepuisUnites(texte);
  } else if (analyseur.LireMot(u"multi_sz:")) {
    AValeur.Type = REG_MULTI_SZ;
    if (!analyseur.LireGuillemets(texte)) return false;
    AValeur.Donnees = OctetsDepuisUnites(texte);
  } else if (analyseur.LireMot(u"dword:")) {
    AValeur.Type = REG_DWORD;
    uint32_t nombre = 0;
    if (!analyseur.LireHex(8, nombre)) return false;
    AValeur.Donnees = {static_cast<uint8_t>(nombre), static_cast<uint8_t>(nombre >> 8),
                       static_cast<uint8_t>(nombre >> 16), static_cast<uint8_t>(nombre >> 24)};
  } else if (analyseur.LireMot(u"hex(")) {
    if (!analyseur.LireDecimal(AValeur.Type) || !analyseur.LireMot(u"):")) return false;
    while (!analyseur.Fin()) {
      if (!AValeur.Donnees.empty() && !analyseur.Lire(u',')) return false;
      uint32_t octet = 0;
      if (!analyseur.LireHex(2, octet)) return false;
      AValeur.Donnees.push_back(static_cast<uint8_t>(octet));
    }
  } else {
    return false;
  }
  return analyseur.Fin();
}

bool AnalyserRegistre(const std::string& AOctets, TContenu& AContenu) {
  if (!EstUtf8Valide(AOctets)) return false;
  const Chaine texte = DepuisUtf8(AOctets);
  TClefStockee* courante = nullptr;
  size_t debut = 0;
  bool premiere = true;
  while (debut < texte.size()) {
    size_t fin = texte.find(u'\n', debut);
    if (fin == Chaine::npos) fin = texte.size();
    ChaineVue ligne = ChaineVue(texte).substr(debut, fin - debut);
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == u'\r') ligne.remove_suffix(1);
    if (premiere) {
      if (ligne != DepuisUtf8(kEntete)) return false;
      premiere = false;
      continue;
    }
    if (ligne.empty() || ligne[0] == u';') continue;
    if (ligne[0] == u'[') {
      TClefStockee clef;
      if (ligne.size() < 3 || ligne.back() != u']' || !AnalyserEntete(ligne, clef)) return false;
      if (TrouverClef(AContenu, clef.Racine, clef.Noms, clef.Noms.size()) != nullptr) return false;
      AContenu.Clefs.push_back(std::move(clef));
      courante = &AContenu.Clefs.back();
      continue;
    }
    TValeurStockee valeur;
    if (courante == nullptr || !AnalyserValeur(ligne, valeur)) return false;
    if (TrouverValeur(*courante, valeur.Nom) != nullptr) return false;
    courante->Valeurs.push_back(std::move(valeur));
  }
  if (premiere) return false;
  // A key listed without its parents still implies them.
  const size_t nombre = AContenu.Clefs.size();
  for (size_t i = 0; i < nombre; ++i) {
    const TClefStockee clef = AContenu.Clefs[i];
    for (size_t n = 1; n < clef.Noms.size(); ++n) {
      if (TrouverClef(AContenu, clef.Racine, clef.Noms, n) == nullptr) {
        AContenu.Clefs.push_back({clef.Racine, std::vector<Chaine>(clef.Noms.begin(), clef.Noms.begin() + n), {}});
      }
    }
  }
  return true;
}

// ------------------------------------------------------------ file access

int32_t CodeDepuisErrno(int AErreur, int32_t ADefaut) {
  return AErreur == EACCES || AErreur == EPERM ? ERROR_ACCESS_DENIED : ADefaut;
}

// A missing file is an empty registry.
int32_t Charger(const Chaine& AFichier, TContenu& AContenu) {
  AContenu = TContenu{};
  const std::string chemin = CheminNatif(AFichier);
  const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return errno == ENOENT ? ERROR_SUCCESS : CodeDepuisErrno(errno, ERROR_CANTREAD);
  std::string octets;
  char tampon[16 * 1024];
  for (;;) {
    const ssize_t n = ::read(descripteur, tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int erreur = errno;
      ::close(descripteur);
      return CodeDepuisErrno(erreur, ERROR_CANTREAD);
    }
    if (n == 0) break;
    octets.append(tampon, static_cast<size_t>(n));
  }
  ::close(descripteur);
  return AnalyserRegistre(octets, AContenu) ? ERROR_SUCCESS : ERROR_BADDB;
}

// Holds the writers' lock for one change.
class TVerrouEcriture {
 public:
  explicit TVerrouEcriture(const Chaine& AFichier) {
    Chaine dossier = AvecBarresObliques(AFichier);
    const size_t barre = dossier.find_last_of(u'/');
    dossier = barre == Chaine::npos ? Chaine(u".") : dossier.substr(0, barre == 0 ? 1 : barre);
    if (!CreerRepertoires(dossier)) {
      FCode = CodeDepuisErrno(GetLastError(), ERROR_CANTWRITE);
      return;
    }
    FDescripteur = ::open((CheminNatif(AFichier) + ".verrou").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (FDescripteur < 0) {
      FCode = CodeDepuisErrno(errno, ERROR_CANTWRITE);
      return;
    }
    while (::flock(FDescripteur, LOCK_EX) != 0) {
      if (errno != EINTR) {
        FCode = ERROR_CANTWRITE;
        return;
      }
    }
  }
  TVerrouEcriture(const TVerrouEcriture&) = delete;
  TVerrouEcriture& operator=(const TVerrouEcriture&) = delete;
  ~TVerrouEcriture() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
  int32_t Code() const { return FCode; }

 private:
  int FDescripteur = -1;
  int32_t FCode = ERROR_SUCCESS;
};

int32_t Enregistrer(const Chaine& AFichier, const TContenu& AContenu) {
  if (!EcrireFichierAtomique(AFichier, Serialiser(AContenu))) {
    return CodeDepuisErrno(GetLastError(), ERROR_CANTWRITE);
  }
  return ERROR_SUCCESS;
}

// Runs AModifier on the registry under the writers' lock and saves the
// result when AModifier answers ERROR_SUCCESS and changed something.
template <class F>
int32_t Modifier(const Chaine& AFichier, F AModifier) {
  TVerrouEcriture verrou(AFichier);
  if (verrou.Code() != ERROR_SUCCESS) return verrou.Code();
  TContenu contenu;
  int32_t code = Charger(AFichier, contenu);
  if (code != ERROR_SUCCESS) return code;
  bool change = false;
  code = AModifier(contenu, change);
  if (code != ERROR_SUCCESS || !change) return code;
  return Enregistrer(AFichier, contenu);
}

}  // namespace

int32_t TMagasinRegistre::RegOpenKeyEx(TRacineRegistre ARacine, ChaineVue AChemin, uint32_t,
                                       TClefRegistre& AClef) const {
  TContenu contenu;
  const int32_t code = Charger(FFichier, contenu);
  if (code != ERROR_SUCCESS) return code;
  const std::vector<Chaine> noms = NomsDuChemin(AChemin);
  if (!noms.empty() && TrouverClef(contenu, ARacine, noms, noms.size()) == nullptr) return ERROR_FILE_NOT_FOUND;
  AClef = TClefRegistre{ARacine, Chaine(AChemin)};
  return ERROR_SUCCESS;
}

int32_t TMagasinRegistre::RegCreateKeyEx(TRacineRegistre ARacine, ChaineVue AChemin, uint32_t,
                                         TClefRegistre& AClef) const {
  const std::vector<Chaine> noms = NomsDuChemin(AChemin);
  for (const Chaine& nom : noms) {
    if (!NomDeClefValide(nom)) return ERROR_INVALID_PARAMETER;
  }
  const int32_t code = Modifier(FFichier, [&](TContenu& AContenu, bool& AChange) {
    for (size_t n = 1; n <= noms.size(); ++n) {
      if (TrouverClef(AContenu, ARacine, noms, n) == nullptr) {
        AContenu.Clefs.push_back({ARacine, std::vector<Chaine>(noms.begin(), noms.begin() + n), {}});
        AChange = true;
      }
    }
    return ERROR_SUCCESS;
  });
  if (code == ERROR_SUCCESS) AClef = TClefRegistre{ARacine, Chaine(AChemin)};
  return code;
}

int32_t TMagasinRegistre::RegQueryValueEx(const TClefRegistre& AClef, ChaineVue ANom, uint32_t* AType,
                                          uint8_t* ADonnees, uint32_t* ATaille) const {
  TContenu contenu;
  const int32_t code = Charger(FFichier, contenu);
  if (code != ERROR_SUCCESS) return code;
  const std::vector<Chaine> noms = NomsDuChemin(AClef.Chemin);
  TClefStockee* clef = TrouverClef(contenu, AClef.Racine, noms, noms.size());
  if (clef == nullptr) return noms.empty() ? ERROR_FILE_NOT_FOUND : ERROR_KEY_DELETED;
  const TValeurStockee* valeur = TrouverValeur(*clef, ANom);
  if (valeur == nullptr) return ERROR_FILE_NOT_FOUND;
  if (AType != nullptr) *AType = valeur->Type;
  const auto taille = static_cast<uint32_t>(valeur->Donnees.size());
  if (ADonnees == nullptr) {
    if (ATaille != nullptr) *ATaille = taille;
    return ERROR_SUCCESS;
  }
  if (ATaille == nullptr) return ERROR_INVALID_PARAMETER;
  if (*ATaille < taille) {
    *ATaille = taille;
    return ERROR_MORE_DATA;
  }
  if (taille > 0) std::memcpy(ADonnees, valeur->Donnees.data(), taille);
  *ATaille = taille;
  return ERROR_SUCCESS;
}

int32_t TMagasinRegistre::RegSetValueEx(const TClefRegistre& AClef, ChaineVue ANom, uint32_t AType,
                                        const uint8_t* ADonnees, uint32_t ATaille) const {
  if (ADonnees == nullptr && ATaille > 0) return ERROR_INVALID_PARAMETER;
  const std::vector<Chaine> noms = NomsDuChemin(AClef.Chemin);
  return Modifier(FFichier, [&](TContenu& AContenu, bool& AChange) {
    TClefStockee* clef = TrouverClef(AContenu, AClef.Racine, noms, noms.size());
    if (clef == nullptr && noms.empty()) {
      AContenu.Clefs.push_back({AClef.Racine, {}, {}});
      clef = &AContenu.Clefs.back();
    }
    if (clef == nullptr) return ERROR_KEY_DELETED;
    TValeurStockee* valeur = TrouverValeur(*clef, ANom);
    if (valeur == nullptr) {
      clef->Valeurs.push_back({Chaine(ANom), REG_NONE, {}});
      valeur = &clef->Valeurs.back();
    }
    valeur->Type = AType;
    valeur->Donnees.assign(ADonnees, ADonnees + ATaille);
    AChange = true;
    return ERROR_SUCCESS;
  });
}

int32_t TMagasinRegistre::RegDeleteKey(const TClefRegistre& AClef, ChaineVue ASousClef) const {
  std::vector<Chaine> noms = NomsDuChemin(AClef.Chemin);
  const std::vector<Chaine> sousNoms = NomsDuChemin(ASousClef);
  if (sousNoms.empty()) return ERROR_INVALID_PARAMETER;
  noms.insert(noms.end(), sousNoms.begin(), sousNoms.end());
  return Modifier(FFichier, [&](TContenu& AContenu, bool& AChange) {
    const auto cible = std::find_if(AContenu.Clefs.begin(), AContenu.Clefs.end(), [&](const TClefStockee& C) {
      return MemeClef(C, AClef.Racine, noms, noms.size());
    });
    if (cible == AContenu.Clefs.end()) return ERROR_FILE_NOT_FOUND;
    for (const TClefStockee& clef : AContenu.Clefs) {
      if (clef.Noms.size() > noms.size() && ClefCommencePar(clef, AClef.Racine, noms, noms.size())) {
        return ERROR_ACCESS_DENIED;
      }
    }
    AContenu.Clefs.erase(cible);
    AChange = true;
    return ERROR_SUCCESS;
  });
}

Chaine MessageErreurRegistre(int32_t ACode) {
  switch (ACode) {
    case ERROR_SUCCESS: return LoadResString(rsRegistreSucces);
    case ERROR_FILE_NOT_FOUND: return LoadResString(rsRegistreIntrouvable);
    case ERROR_ACCESS_DENIED: return LoadResString(rsRegistreAccesRefuse);
    case ERROR_INVALID_PARAMETER: return LoadResString(rsRegistreParametreIncorrect);
    case ERROR_MORE_DATA: return LoadResString(rsRegistrePlusDeDonnees);
    case ERROR_BADDB: return LoadResString(rsRegistreEndommage);
    case ERROR_CANTREAD: return LoadResString(rsRegistreLectureImpossible);
    case ERROR_CANTWRITE: return LoadResString(rsRegistreEcritureImpossible);
    case ERROR_KEY_DELETED: return LoadResString(rsRegistreClefSupprimee);
    default: return Format(LoadResString(rsRegistreErreurInconnue), {ACode});
  }
}
