#include "foundation/Cryptage.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/CryptographieMS.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Crypto.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"

namespace Cryptage {

namespace {

// The generator's starting words. Every field ever written depends on them:
// changing one makes every stored credential unreadable.
constexpr uint16_t kA1Initial = 0x4D6B;
constexpr uint16_t kA2Initial = 0x9E37;
constexpr uint16_t kB1Initial = 0x2C1F;
constexpr uint16_t kB2Initial = 0xB5A3;
constexpr uint16_t kCAInitial = 0x0F1D;
constexpr uint16_t kCBInitial = 0x6A09;

constexpr int32_t kTailleTable = 146;
constexpr int32_t kTaillePrefixe = 4;

// One step over the pair (X, Y) with counter C.
inline void Pas(uint16_t& X, uint16_t& Y, uint16_t& C) {
  const uint16_t s = static_cast<uint16_t>(X + Y + C);
  ++C;
  X = Y;
  Y = static_cast<uint16_t>((s << 8) | (s >> 8));
}

// A copy of secret bytes that is wiped when it goes.
class TTamponSecret {
 public:
  explicit TTamponSecret(size_t ATaille) : FOctets(ATaille) {}
  ~TTamponSecret() { EffacerMemoireCrypto(FOctets.data(), FOctets.size()); }
  TTamponSecret(const TTamponSecret&) = delete;
  TTamponSecret& operator=(const TTamponSecret&) = delete;
  uint8_t* Donnees() { return FOctets.data(); }
  int32_t Taille() const { return static_cast<int32_t>(FOctets.size()); }

 private:
  std::vector<uint8_t> FOctets;
};

void VerifierTailleChamp(int32_t ATailleChamp) {
  if (ATailleChamp < kTaillePrefixe) LeverErreurVerificationEtendue();
}

// The clear texts of the fields last compared, by their scrambled bytes. A
// sorted index of credentials compares the field being placed with every
// field along its search path, and the top of that path is the same for
// every search: each comparison would otherwise run the keystream set-up
// twice. Direct-mapped on the random prefix; an entry is its whole field, so
// a hit is exact. The copies are wiped when the thread ends. (A clear copy
// in memory reveals nothing that the scrambled one does not: the program
// alone unscrambles it.)
constexpr int32_t kTailleChampMemorise = 68;
constexpr int32_t kCaracteresMemorises = (kTailleChampMemorise - kTaillePrefixe) / 2;
constexpr uint32_t kBitsEntreesMemorisees = 10;

class TTextesClairsMemorises {
 public:
  TTextesClairsMemorises() = default;
  ~TTextesClairsMemorises() { EffacerMemoireCrypto(FEntrees.data(), FEntrees.size() * sizeof(TEntree)); }
  TTextesClairsMemorises(const TTextesClairsMemorises&) = delete;
  TTextesClairsMemorises& operator=(const TTextesClairsMemorises&) = delete;

  // The text of the field (ATailleChamp from 4 to 68 bytes) into ATexte, and
  // its length. Raises as DecrypterChaine does.
  int32_t Texte(const void* AChamp, int32_t ATailleChamp, char16_t* ATexte) {
    const auto* champ = static_cast<const uint8_t*>(AChamp);
    const uint32_t prefixe = static_cast<uint32_t>(champ[0]) | (static_cast<uint32_t>(champ[1]) << 8) |
                             (static_cast<uint32_t>(champ[2]) << 16) | (static_cast<uint32_t>(champ[3]) << 24);
    TEntree& entree = FEntrees[(prefixe * 0x9E3779B1u) >> (32 - kBitsEntreesMemorisees)];
    if (entree.Taille != ATailleChamp ||
        std::memcmp(entree.Champ, champ, static_cast<size_t>(ATailleChamp)) != 0) {
      // The text stops at its first NUL: the keystream past it is not drawn.
      const int32_t taillePayload = ATailleChamp - kTaillePrefixe;
      if (taillePayload % 2 != 0) throw ERangeError(LoadResString(rsTailleTamponCryptageImpaire));
      const int32_t nombre = taillePayload / 2;
      int32_t longueur = 0;
      if (nombre > 0) {
        TypeEtatCryptage etat;
        InitialiserFlux(etat, champ, kTaillePrefixe);
        while (longueur < nombre) {
          const auto mot = static_cast<uint16_t>(champ[kTaillePrefixe + 2 * longueur] |
                                                 (champ[kTaillePrefixe + 2 * longueur + 1] << 8));
          const auto c = static_cast<char16_t>(mot ^ MotSuivant(etat));
          if (c == 0) break;
          entree.Texte[longueur++] = c;
        }
        EffacerMemoireCrypto(&etat, sizeof etat);
      }
      std::memcpy(entree.Champ, champ, static_cast<size_t>(ATailleChamp));
      entree.Taille = ATailleChamp;
      entree.Longueur = longueur;
    }
    std::copy(entree.Texte, entree.Texte + entree.Longueur, ATexte);
    return entree.Longueur;
  }

 private:
  struct TEntree {
    uint8_t Champ[kTailleChampMemorise];
    int32_t Taille;  // 0: free
    int32_t Longueur;
    char16_t Texte[kCaracteresMemorises];
  };
  std::vector<TEntree> FEntrees = std::vector<TEntree>(size_t{1} << kBitsEntreesMemorisees);
};

TTextesClairsMemorises& TextesClairsMemorises() {
  static thread_local TTextesClairsMemorises textes;
  return textes;
}

int ValeurChiffreHexa(char16_t AChiffre) {
  if (AChiffre >= u'0' && AChiffre <= u'9') return AChiffre - u'0';
  if (AChiffre >= u'A' && AChiffre <= u'F') return AChiffre - u'A' + 10;
  return -1;
}

}  // namespace

void InitialiserFlux(TypeEtatCryptage& AEtat, const uint8_t* AClef, int32_t ATailleClef) {
  AEtat.A1 = kA1Initial;
  AEtat.A2 = kA2Initial;
  AEtat.CA = kCAInitial;
  AEtat.B1 = kB1Initial;
  AEtat.B2 = kB2Initial;
  AEtat.CB = kCBInitial;
  for (int32_t i = 0; i < ATailleClef; ++i) {
    const uint16_t k = AClef[i];
    Pas(AEtat.A1, AEtat.A2, AEtat.CA);
    AEtat.A1 = static_cast<uint16_t>(AEtat.A2 + k);
    Pas(AEtat.A1, AEtat.B2, AEtat.CA);
    AEtat.B1 = static_cast<uint16_t>(AEtat.B2 + k);
    Pas(AEtat.B1, AEtat.A2, AEtat.CA);
    AEtat.A2 = static_cast<uint16_t>(AEtat.A2 + k);
    Pas(AEtat.B1, AEtat.B2, AEtat.CA);
    AEtat.B2 = static_cast<uint16_t>(AEtat.B2 + k);
  }
  for (int32_t i = 0; i < kTailleTable; ++i) {
    Pas(AEtat.A1, AEtat.A2, AEtat.CA);
    AEtat.T[i] = AEtat.A2;
  }
}

uint16_t MotSuivant(TypeEtatCryptage& AEtat) {
  Pas(AEtat.B1, AEtat.B2, AEtat.CB);
  uint16_t& case_ = AEtat.T[AEtat.B2 % kTailleTable];
  const uint16_t mot = case_;
  Pas(AEtat.A1, AEtat.A2, AEtat.CA);
  case_ = AEtat.A2;
  return mot;
}

void Crypter(void* ADonnees, int32_t ATaille, int32_t ATailleClef, bool AToleranceImpair) {
  if (ATailleClef < 0 || ATaille < ATailleClef) LeverErreurVerificationEtendue();
  const int32_t taillePayload = ATaille - ATailleClef;
  if (taillePayload % 2 != 0 && !AToleranceImpair)
    throw ERangeError(LoadResString(rsTailleTamponCryptageImpaire));
  const int32_t nombreMots = taillePayload / 2;
  if (nombreMots == 0) return;
  auto* octets = static_cast<uint8_t*>(ADonnees);
  TypeEtatCryptage etat;
  InitialiserFlux(etat, octets, ATailleClef);
  uint8_t* payload = octets + ATailleClef;
  for (int32_t i = 0; i < nombreMots; ++i) {
    const uint16_t cle = MotSuivant(etat);
    payload[2 * i] = static_cast<uint8_t>(payload[2 * i] ^ (cle & 0xFF));
    payload[2 * i + 1] = static_cast<uint8_t>(payload[2 * i + 1] ^ (cle >> 8));
  }
  EffacerMemoireCrypto(&etat, sizeof etat);
}

uint32_t PrefixeAleatoire() {
  uint8_t octets[kTaillePrefixe];
  if (!GenererAleatoireCrypto(TSingletonCryptographieMS::GetContexte(), octets, sizeof octets))
    LeverEchecChiffrement();
  return static_cast<uint32_t>(octets[0]) | (static_cast<uint32_t>(octets[1]) << 8) |
         (static_cast<uint32_t>(octets[2]) << 16) | (static_cast<uint32_t>(octets[3]) << 24);
}

void CrypterChamp(const void* ASource, int32_t ATailleSource, void* AChamp, bool AToleranceImpair,
                  int32_t ATailleChamp) {
  VerifierTailleChamp(ATailleChamp);
  const int32_t n = std::max(0, std::min(ATailleSource, ATailleChamp - kTaillePrefixe));
  const uint32_t prefixe = PrefixeAleatoire();
  auto* champ = static_cast<uint8_t*>(AChamp);
  std::memset(champ, 0, static_cast<size_t>(ATailleChamp));
  for (int i = 0; i < kTaillePrefixe; ++i) champ[i] = static_cast<uint8_t>(prefixe >> (8 * i));
  if (n > 0) std::memcpy(champ + kTaillePrefixe, ASource, static_cast<size_t>(n));
  Crypter(champ, ATailleChamp, kTaillePrefixe, AToleranceImpair);
}

void DecrypterChamp(const void* AChamp, int32_t ATailleChamp, void* ADestination, bool AToleranceImpair,
                    int32_t ATailleDestination) {
  VerifierTailleChamp(ATailleChamp);
  const int32_t n = std::min(ATailleChamp - kTaillePrefixe, ATailleDestination);
  TTamponSecret copie(static_cast<size_t>(ATailleChamp));
  std::memcpy(copie.Donnees(), AChamp, static_cast<size_t>(ATailleChamp));
  Crypter(copie.Donnees(), ATailleChamp, kTaillePrefixe, AToleranceImpair);
  if (ATailleDestination > 0) std::memset(ADestination, 0, static_cast<size_t>(ATailleDestination));
  if (n > 0) std::memcpy(ADestination, copie.Donnees() + kTaillePrefixe, static_cast<size_t>(n));
}

void CrypterChaine(ChaineVue ATexte, void* AChamp, int32_t ATailleChamp) {
  VerifierTailleChamp(ATailleChamp);
  const size_t nombre = std::min(ATexte.size(), static_cast<size_t>(ATailleChamp - kTaillePrefixe) / 2);
  TTamponSecret octets(nombre * 2);
  for (size_t i = 0; i < nombre; ++i) {
    octets.Donnees()[2 * i] = static_cast<uint8_t>(ATexte[i] & 0xFF);
    octets.Donnees()[2 * i + 1] = static_cast<uint8_t>(ATexte[i] >> 8);
  }
  CrypterChamp(octets.Donnees(), octets.Taille(), AChamp, false, ATailleChamp);
}

Chaine DecrypterChaine(const void* AChamp, int32_t ATailleChamp) {
  VerifierTailleChamp(ATailleChamp);
  const int32_t nombre = ATailleChamp / 2;
  TTamponSecret octets(static_cast<size_t>(nombre) * 2);
  DecrypterChamp(AChamp, ATailleChamp, octets.Donnees(), false, octets.Taille());
  Chaine texte;
  for (int32_t i = 0; i < nombre; ++i) {
    const char16_t c = static_cast<char16_t>(octets.Donnees()[2 * i] | (octets.Donnees()[2 * i + 1] << 8));
    if (c == 0) break;
    texte += c;
  }
  return texte;
}

AnsiString DecrypterChaineAnsi(const void* AChamp, int32_t ATailleChamp) {
  VerifierTailleChamp(ATailleChamp);
  TTamponSecret octets(static_cast<size_t>(ATailleChamp));
  DecrypterChamp(AChamp, ATailleChamp, octets.Donnees(), true, octets.Taille());
  AnsiString texte;
  for (int32_t i = 0; i < ATailleChamp && octets.Donnees()[i] != 0; ++i) texte += static_cast<char>(octets.Donnees()[i]);
  return texte;
}

int32_t ComparerChamps(const void* AChamp1, const void* AChamp2, int32_t ATailleChamp) {
  if (AChamp1 == AChamp2 || std::memcmp(AChamp1, AChamp2, static_cast<size_t>(ATailleChamp)) == 0) return 0;
  int r;
  if (ATailleChamp >= kTaillePrefixe && ATailleChamp <= kTailleChampMemorise) {
    char16_t texte1[kCaracteresMemorises];
    char16_t texte2[kCaracteresMemorises];
    TTextesClairsMemorises& textes = TextesClairsMemorises();
    const int32_t longueur1 = textes.Texte(AChamp1, ATailleChamp, texte1);
    const int32_t longueur2 = textes.Texte(AChamp2, ATailleChamp, texte2);
    r = AnsiCompareText(ChaineVue(texte1, static_cast<size_t>(longueur1)),
                        ChaineVue(texte2, static_cast<size_t>(longueur2)));
    EffacerMemoireCrypto(texte1, sizeof texte1);
    EffacerMemoireCrypto(texte2, sizeof texte2);
  } else {
    r = AnsiCompareText(DecrypterChaine(AChamp1, ATailleChamp), DecrypterChaine(AChamp2, ATailleChamp));
  }
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

uint64_t PrefixeTriChamp(const void* AChamp, int32_t ATailleChamp) {
  if (ATailleChamp >= kTaillePrefixe && ATailleChamp <= kTailleChampMemorise) {
    char16_t texte[kCaracteresMemorises];
    const int32_t longueur = TextesClairsMemorises().Texte(AChamp, ATailleChamp, texte);
    const uint64_t prefixe = PrefixeTriAnsiText(ChaineVue(texte, static_cast<size_t>(longueur)));
    EffacerMemoireCrypto(texte, sizeof texte);
    return prefixe;
  }
  Chaine texte = DecrypterChaine(AChamp, ATailleChamp);
  const uint64_t prefixe = PrefixeTriAnsiText(texte);
  EffacerMemoireCrypto(texte.data(), texte.size() * sizeof(char16_t));
  return prefixe;
}

Chaine BinaireEnHexa(const void* ADonnees, int32_t ATaille) {
  static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
  const auto* octets = static_cast<const uint8_t*>(ADonnees);
  Chaine texte;
  if (ATaille <= 0) return texte;
  texte.reserve(static_cast<size_t>(ATaille) * 2);
  for (int32_t i = 0; i < ATaille; ++i) {
    texte += kChiffres[octets[i] >> 4];
    texte += kChiffres[octets[i] & 0x0F];
  }
  return texte;
}

bool TryHexaEnBinaire(ChaineVue ATexte, void* ADonnees, int32_t ATaille) {
  if (ATaille < 0 || ATexte.size() != static_cast<size_t>(ATaille) * 2) return false;
  auto* octets = static_cast<uint8_t*>(ADonnees);
  for (int32_t i = 0; i < ATaille; ++i) {
    const int fort = ValeurChiffreHexa(ATexte[2 * static_cast<size_t>(i)]);
    if (fort < 0) return false;
    const int faible = ValeurChiffreHexa(ATexte[2 * static_cast<size_t>(i) + 1]);
    if (faible < 0) return false;
    octets[i] = static_cast<uint8_t>((fort << 4) | faible);
  }
  return true;
}

void HexaEnBinaire(ChaineVue ATexte, void* ADonnees, int32_t ATaille) {
  if (!TryHexaEnBinaire(ATexte, ADonnees, ATaille)) throw EConvertError(LoadResString(rsValeurHexadecimaleIncorrecte));
}

}  // namespace Cryptage
