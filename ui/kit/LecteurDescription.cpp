#include "ui/kit/LecteurDescription.h"

#include <array>
#include <cstdlib>

#include "ui/kit/Table1252.h"

namespace LecteurDescription {

namespace {

// Thrown inside the reading only, caught by Lire.
struct TArret {
  TErreur Erreur;
};

bool EstLettre(char AC) { return (AC >= 'a' && AC <= 'z') || (AC >= 'A' && AC <= 'Z') || AC == '_'; }
bool EstChiffre(char AC) { return AC >= '0' && AC <= '9'; }

int32_t ValeurHexa(char AC) {
  if (EstChiffre(AC)) return AC - '0';
  if (AC >= 'a' && AC <= 'f') return AC - 'a' + 10;
  if (AC >= 'A' && AC <= 'F') return AC - 'A' + 10;
  return -1;
}

bool MemeMot(std::string_view AMot, std::string_view AAttendu) {
  if (AMot.size() != AAttendu.size()) return false;
  for (size_t i = 0; i < AMot.size(); ++i) {
    char c = AMot[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != AAttendu[i]) return false;
  }
  return true;
}

class TLecture {
 public:
  explicit TLecture(std::string_view AOctets) : FOctets(AOctets) {}

  void LireObjet(TObjet& AObjet, int32_t AProfondeur);
  int32_t Ligne() const { return FLigne; }

 private:
  [[noreturn]] static void Arreter(TErreur AErreur) { throw TArret{AErreur}; }
  bool Fin() const { return FPosition >= FOctets.size(); }
  char Courant() const {
    if (Fin()) Arreter(TErreur::Tronque);
    return FOctets[FPosition];
  }
  // Blanks, and line ends when AAvecLignes.
  void SauterBlancs(bool AAvecLignes = true);
  // An identifier, dots allowed within it when AAvecPoints.
  std::string LireMot(bool AAvecPoints);
  // The next word without taking it.
  std::string VoirMot();
  void Attendre(char AC);
  void LireValeur(TValeur& AValeur, int32_t AProfondeur);
  void LireChaine(Chaine& ATexte);
  void LireNombre(TValeur& AValeur);
  void LireProprietes(std::vector<TPropriete>& AProprietes, int32_t AProfondeur, const char* AFin);
  static void Compter(size_t ANombre) {
    if (ANombre >= cElementsMax) Arreter(TErreur::TropDElements);
  }

  std::string_view FOctets;
  size_t FPosition = 0;
  int32_t FLigne = 1;
};

void TLecture::SauterBlancs(bool AAvecLignes) {
  while (!Fin()) {
    const char c = FOctets[FPosition];
    if (c == '\n') {
      if (!AAvecLignes) return;
      ++FLigne;
    } else if (c == '\r') {
      if (!AAvecLignes) return;
    } else if (c != ' ' && c != '\t') {
      return;
    }
    ++FPosition;
  }
}

std::string TLecture::LireMot(bool AAvecPoints) {
  if (!EstLettre(Courant())) Arreter(TErreur::Syntaxe);
  std::string mot;
  while (!Fin()) {
    const char c = FOctets[FPosition];
    if (!EstLettre(c) && !EstChiffre(c) && !(AAvecPoints && c == '.')) break;
    if (mot.size() >= cLongueurNomMax) Arreter(TErreur::TropDElements);
    mot.push_back(c);
    ++FPosition;
  }
  return mot;
}

std::string TLecture::VoirMot() {
  const size_t position = FPosition;
  std::string mot;
  while (position + mot.size() < FOctets.size() && mot.size() < cLongueurNomMax) {
    const char c = FOctets[position + mot.size()];
    if (!EstLettre(c) && !EstChiffre(c)) break;
    mot.push_back(c);
  }
  return mot;
}

void TLecture::Attendre(char AC) {
  SauterBlancs();
  if (Courant() != AC) Arreter(TErreur::Syntaxe);
  ++FPosition;
}

void TLecture::LireChaine(Chaine& ATexte) {
  const std::array<char16_t, 256>& table = Table1252();
  for (;;) {
    const char c = Courant();
    if (c == '\'') {
      ++FPosition;
      for (;;) {
        const char d = Courant();
        if (d == '\r' || d == '\n') Arreter(TErreur::Syntaxe);
        ++FPosition;
        if (d == '\'') {
          if (!Fin() && FOctets[FPosition] == '\'') {
            ATexte.push_back(u'\'');
            ++FPosition;
            continue;
          }
          break;
        }
        ATexte.push_back(table[static_cast<unsigned char>(d)]);
      }
    } else if (c == '#') {
      ++FPosition;
      uint32_t code = 0;
      size_t chiffres = 0;
      if (Courant() == '$') {
        ++FPosition;
        while (!Fin() && ValeurHexa(FOctets[FPosition]) >= 0) {
          code = code * 16 + static_cast<uint32_t>(ValeurHexa(FOctets[FPosition++]));
          if (++chiffres > 4) Arreter(TErreur::Syntaxe);
        }
      } else {
        while (!Fin() && EstChiffre(FOctets[FPosition])) {
          code = code * 10 + static_cast<uint32_t>(FOctets[FPosition++] - '0');
          if (++chiffres > 5 || code > 0xFFFF) Arreter(TErreur::Syntaxe);
        }
      }
      if (chiffres == 0) Arreter(TErreur::Syntaxe);
      ATexte.push_back(static_cast<char16_t>(code));
    } else {
      Arreter(TErreur::Syntaxe);
    }
    // Runs and codes follow each other directly, or across a "+".
    if (Fin()) return;
    const char suivant = FOctets[FPosition];
    if (suivant == '\'' || suivant == '#') continue;
    const size_t position = FPosition;
    const int32_t ligne = FLigne;
    SauterBlancs(false);
    if (!Fin() && FOctets[FPosition] == '+') {
      ++FPosition;
      SauterBlancs();
      if (Courant() != '\'' && Courant() != '#') Arreter(TErreur::Syntaxe);
      continue;
    }
    FPosition = position;
    FLigne = ligne;
    return;
  }
}

void TLecture::LireNombre(TValeur& AValeur) {
  std::string texte;
  if (Courant() == '-' || Courant() == '+') texte.push_back(FOctets[FPosition++]);
  if (Courant() == '$') {
    ++FPosition;
    uint64_t valeur = 0;
    size_t chiffres = 0;
    while (!Fin() && ValeurHexa(FOctets[FPosition]) >= 0) {
      if (++chiffres > 16) Arreter(TErreur::Syntaxe);
      valeur = valeur * 16 + static_cast<uint64_t>(ValeurHexa(FOctets[FPosition++]));
    }
    if (chiffres == 0) Arreter(TErreur::Syntaxe);
    AValeur.Genre = TGenreValeur::Entier;
    AValeur.Entier = static_cast<int64_t>(valeur);
    if (!texte.empty() && texte[0] == '-') AValeur.Entier = -AValeur.Entier;
    return;
  }
  bool reel = false;
  size_t chiffres = 0;
  while (!Fin()) {
    const char c = FOctets[FPosition];
    if (EstChiffre(c)) {
      ++chiffres;
    } else if (c == '.' || c == 'e' || c == 'E') {
      reel = true;
    } else if ((c == '-' || c == '+') && !texte.empty() && (texte.back() == 'e' || texte.back() == 'E')) {
    } else {
      break;
    }
    if (texte.size() >= 64) Arreter(TErreur::Syntaxe);
    texte.push_back(c);
    ++FPosition;
  }
  if (chiffres == 0) Arreter(TErreur::Syntaxe);
  if (reel) {
    // The precision letters of the stored reals (single, double, currency).
    if (!Fin() && (FOctets[FPosition] == 's' || FOctets[FPosition] == 'd' || FOctets[FPosition] == 'c')) ++FPosition;
    char* fin = nullptr;
    AValeur.Genre = TGenreValeur::Reel;
    AValeur.Reel = std::strtod(texte.c_str(), &fin);
    if (fin != texte.c_str() + texte.size()) Arreter(TErreur::Syntaxe);
    return;
  }
  if (chiffres > 18) Arreter(TErreur::Syntaxe);
  AValeur.Genre = TGenreValeur::Entier;
  AValeur.Entier = std::strtoll(texte.c_str(), nullptr, 10);
}

void TLecture::LireValeur(TValeur& AValeur, int32_t AProfondeur) {
  if (AProfondeur > cProfondeurMax) Arreter(TErreur::TropProfond);
  SauterBlancs();
  const char c = Courant();
  if (c == '\'' || c == '#') {
    AValeur.Genre = TGenreValeur::Chaine;
    LireChaine(AValeur.Texte);
  } else if (EstChiffre(c) || c == '-' || c == '+' || c == '$') {
    LireNombre(AValeur);
  } else if (EstLettre(c)) {
    AValeur.Genre = TGenreValeur::Identifiant;
    AValeur.Texte = DepuisAnsi(LireMot(true));
  } else if (c == '[') {
    ++FPosition;
    AValeur.Genre = TGenreValeur::Ensemble;
    SauterBlancs();
    if (Courant() == ']') {
      ++FPosition;
      return;
    }
    for (;;) {
      SauterBlancs();
      Compter(AValeur.Membres.size());
      AValeur.Membres.push_back(DepuisAnsi(LireMot(false)));
      SauterBlancs();
      const char d = Courant();
      ++FPosition;
      if (d == ']') return;
      if (d != ',') Arreter(TErreur::Syntaxe);
    }
  } else if (c == '(') {
    ++FPosition;
    AValeur.Genre = TGenreValeur::Liste;
    for (;;) {
      SauterBlancs();
      if (Courant() == ')') {
        ++FPosition;
        return;
      }
      Compter(AValeur.Liste.size());
      AValeur.Liste.emplace_back();
      LireValeur(AValeur.Liste.back(), AProfondeur + 1);
    }
  } else if (c == '{') {
    ++FPosition;
    AValeur.Genre = TGenreValeur::Binaire;
    for (;;) {
      SauterBlancs();
      if (Courant() == '}') {
        ++FPosition;
        return;
      }
      const int32_t h = ValeurHexa(Courant());
      ++FPosition;
      const int32_t l = ValeurHexa(Courant());
      ++FPosition;
      if (h < 0 || l < 0) Arreter(TErreur::Syntaxe);
      AValeur.Octets.push_back(static_cast<char>(h * 16 + l));
    }
  } else if (c == '<') {
    ++FPosition;
    AValeur.Genre = TGenreValeur::Collection;
    for (;;) {
      SauterBlancs();
      if (Courant() == '>') {
        ++FPosition;
        return;
      }
      if (!MemeMot(LireMot(false), "item")) Arreter(TErreur::Syntaxe);
      Compter(AValeur.Items.size());
      AValeur.Items.emplace_back();
      LireProprietes(AValeur.Items.back(), AProfondeur + 1, "end");
    }
  } else {
    Arreter(TErreur::Syntaxe);
  }
}

// Properties up to the word AFin (taken).
void TLecture::LireProprietes(std::vector<TPropriete>& AProprietes, int32_t AProfondeur, const char* AFin) {
  if (AProfondeur > cProfondeurMax) Arreter(TErreur::TropProfond);
  for (;;) {
    SauterBlancs();
    const std::string mot = LireMot(true);
    if (MemeMot(mot, AFin)) return;
    Compter(AProprietes.size());
    AProprietes.emplace_back();
    AProprietes.back().Nom = DepuisAnsi(mot);
    Attendre('=');
    LireValeur(AProprietes.back().Valeur, AProfondeur + 1);
  }
}

void TLecture::LireObjet(TObjet& AObjet, int32_t AProfondeur) {
  if (AProfondeur > cProfondeurMax) Arreter(TErreur::TropProfond);
  SauterBlancs();
  const std::string entree = LireMot(false);
  if (!MemeMot(entree, "object") && !MemeMot(entree, "inherited") && !MemeMot(entree, "inline"))
    Arreter(TErreur::Syntaxe);
  SauterBlancs(false);
  std::string premier = LireMot(false);
  SauterBlancs(false);
  if (!Fin() && FOctets[FPosition] == ':') {
    ++FPosition;
    SauterBlancs(false);
    AObjet.Nom = DepuisAnsi(premier);
    AObjet.Classe = DepuisAnsi(LireMot(false));
  } else {
    AObjet.Classe = DepuisAnsi(premier);
  }
  SauterBlancs(false);
  if (!Fin() && FOctets[FPosition] == '[') {
    // The position of an inherited child: read, not kept.
    ++FPosition;
    SauterBlancs(false);
    TValeur rang;
    LireNombre(rang);
    Attendre(']');
  }
  for (;;) {
    SauterBlancs();
    const std::string mot = VoirMot();
    if (MemeMot(mot, "end")) {
      FPosition += mot.size();
      return;
    }
    if (MemeMot(mot, "object") || MemeMot(mot, "inherited") || MemeMot(mot, "inline")) {
      Compter(AObjet.Enfants.size());
      AObjet.Enfants.emplace_back();
      LireObjet(AObjet.Enfants.back(), AProfondeur + 1);
      continue;
    }
    Compter(AObjet.Proprietes.size());
    AObjet.Proprietes.emplace_back();
    AObjet.Proprietes.back().Nom = DepuisAnsi(LireMot(true));
    Attendre('=');
    LireValeur(AObjet.Proprietes.back().Valeur, AProfondeur + 1);
  }
}

}  // namespace

TResultat Lire(std::string_view AOctets, TObjet& AObjet) {
  AObjet = TObjet();
  if (AOctets.size() > cTailleMax) return {TErreur::TropLong, 0};
  TLecture lecture(AOctets);
  try {
    lecture.LireObjet(AObjet, 0);
  } catch (const TArret& A) {
    AObjet = TObjet();
    return {A.Erreur, lecture.Ligne()};
  }
  return {};
}

Chaine TitreDeDescription(ChaineVue ATexte) {
  static constexpr ChaineVue kDebut = u"\r\n  Titre = '";
  const size_t debut = ATexte.find(kDebut);
  if (debut == ChaineVue::npos) return Chaine();
  Chaine titre;
  size_t i = debut + kDebut.size();
  const size_t n = ATexte.size();
  for (;;) {
    // A quoted run: copied up to its closing quote.
    while (i < n && ATexte[i] != u'\'') titre.push_back(ATexte[i++]);
    if (i >= n) return Chaine();
    ++i;
    if (i >= n) return Chaine();
    if (ATexte[i] == u'\r') return titre;
    if (ATexte[i] != u'#') return Chaine();
    // Character codes, one after the other, up to a quote or the line's end.
    for (;;) {
      ++i;
      uint32_t code = 0;
      while (i < n && ATexte[i] >= u'0' && ATexte[i] <= u'9') {
        code = code * 10 + static_cast<uint32_t>(ATexte[i] - u'0');
        if (code > 0xFFFF) return Chaine();
        ++i;
      }
      if (i >= n) return Chaine();
      titre.push_back(static_cast<char16_t>(code));
      if (ATexte[i] == u'#') continue;
      if (ATexte[i] == u'\r') return titre;
      if (ATexte[i] != u'\'') return Chaine();
      ++i;
      break;
    }
  }
}

}  // namespace LecteurDescription
