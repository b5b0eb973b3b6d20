#include "foundation/Domaine.h"

#include "foundation/DomaineImage.h"
#include "foundation/Formatter.h"
#include "foundation/MethodesDomaine.h"
#include "platform/Conversions.h"

using namespace DomaineImage;

bool operator==(const TypeDomaine& A, const TypeDomaine& B) {
  return (A.Image() & kMasqueSemaines) == (B.Image() & kMasqueSemaines);
}

TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B) {
  return TypeDomaine::DepuisImage((A.Image() | B.Image()) & kMasqueSemaines);
}

TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B) {
  return TypeDomaine::DepuisImage(A.Image() & B.Image() & kMasqueSemaines);
}

bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B == DomaineVide); }

TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B) {
  return TypeDomaine::DepuisImage(A.Image() & ~B.Image() & kMasqueSemaines);
}

bool TypeDomaine::Contient(uint32_t ASemaine) const {
  return ASemaine <= kSemaineMaxBit && (Image() >> ASemaine & 1) != 0;
}

void TypeDomaine::Inclure(uint8_t ASemaine) {
  if (ASemaine <= kSemaineMaxBit) FSemaines.Octets[ASemaine / 8] |= uint8_t(1u << (ASemaine % 8));
}

void TypeDomaine::InclurePlage(uint8_t ADebut, uint8_t AFin) {
  *this = DepuisImage(Image() | Plage(ADebut, AFin));
}

int32_t TypeDomaine::NombreSemaines() const { return std::popcount(Image() & kMasqueSemaines); }

uint32_t TypeDomaine::PremiereSemaine() const {
  const uint64_t membres = Image() & kMasqueBits1a55;
  return membres == 0 ? 0 : uint32_t(std::countr_zero(membres));
}

uint32_t TypeDomaine::DerniereSemaine() const {
  const uint64_t membres = Image() & kMasqueSemaines;
  return membres == 0 ? 0 : uint32_t(63 - std::countl_zero(membres));
}

void TypeDomaine::PremierePlage(uint32_t& ADebut, uint32_t& AFin, bool& AEstContinu) const {
  const uint64_t membres = Image() & kMasqueSemaines;
  PremierePlageImage(membres, ADebut, AFin);
  AEstContinu = ADebut != 0 && membres == Plage(ADebut, AFin);
}

Chaine TypeDomaine::VersChaineCourte() const {
  return u"[" + TexteDesPlages(Image(), [](uint32_t ASemaine) { return UIntToStr(ASemaine); }) + u"]";
}

namespace {

bool LireSemaine(ChaineVue ATexte, int32_t& ASemaine) {
  return TryStrToInt(ATexte, ASemaine) && ASemaine >= 1 && ASemaine <= int32_t(kSemaineMax);
}

}  // namespace

bool TypeDomaine::DepuisChaineCourte(ChaineVue AChaine) {
  *this = DomaineVide;
  if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') return false;
  const ChaineVue contenu = AChaine.substr(1, AChaine.size() - 2);
  if (contenu.empty()) return true;
  size_t debutElement = 0;
  for (;;) {
    const size_t virgule = contenu.find(u',', debutElement);
    const ChaineVue element =
        contenu.substr(debutElement, virgule == ChaineVue::npos ? ChaineVue::npos : virgule - debutElement);
    const size_t points = element.find(u"..");
    if (points != ChaineVue::npos) {
      int32_t debut, fin;
      if (!LireSemaine(element.substr(0, points), debut) || !LireSemaine(element.substr(points + 2), fin))
        return false;
      InclurePlage(uint8_t(debut), uint8_t(fin));
    } else {
      int32_t semaine;
      if (!LireSemaine(element, semaine)) return false;
      Inclure(uint8_t(semaine));
    }
    if (virgule == ChaineVue::npos) return true;
    debutElement = virgule + 1;
  }
}

bool TypeDomaineMensuel::Contient(uint32_t AMois) const {
  return AMois <= 15 && (Octets[AMois / 8] >> (AMois % 8) & 1) != 0;
}

void TypeDomaineMensuel::Inclure(uint32_t AMois) {
  if (AMois >= 1 && AMois <= 13) Octets[AMois / 8] |= uint8_t(1u << (AMois % 8));
}

MK_DEFINIR_CLASSE(TComparerDomaine, TComparerDecl, nullptr)
MK_DEFINIR_CLASSE(TSerializerDomaine, TSerializerDecl, nullptr)
MK_DEFINIR_CLASSE(TStringReprDomaine, TStringReprDecl, nullptr)

namespace {

// The field machinery passes addresses. A week set is made of bytes only, so
// any field address, aligned or not, reads as one.
static_assert(alignof(TypeDomaine) == 1);

int32_t ComparerDomainesChamps(const void* A, const void* B) {
  return TComparerDomaine::ComparerDomaines(*static_cast<const TypeDomaine*>(A), *static_cast<const TypeDomaine*>(B));
}

int32_t SerialiserDomaineChamp(bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  return TSerializerDomaine::SerialiserDomaine(AMode ? mDeserialise : mSerialise, *static_cast<TypeDomaine*>(AContenu),
                                               AFormatter);
}

}  // namespace

int32_t TComparerDomaine::ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B) {
  const uint64_t a = A.Image() & kMasqueSemaines;
  const uint64_t b = B.Image() & kMasqueSemaines;
  return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t TComparerDomaine::ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B) {
  const uint64_t difference = (A.Image() ^ B.Image()) & kMasqueSemaines;
  if (difference == 0) return 0;
  const uint64_t premiere = difference & (~difference + 1);
  return (A.Image() & premiere) != 0 ? -1 : 1;
}

TComparateur_ TComparerDomaine::GetComparateur() const { return &ComparerDomainesChamps; }

int32_t TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, TypeDomaine& AContenu,
                                              IFormatterTypesSimples* AFormatter) {
  switch (AMode) {
    case mSerialise:
      return AFormatter->WriteInt64(TMethodesDomaine::DomaineEnInt64(AContenu));
    case mDeserialise: {
      int64_t image = 0;
      const int32_t resultat = AFormatter->ReadInt64(image);
      if (resultat >= 0) AContenu = TMethodesDomaine::Int64EnDomaine(image);
      return resultat;
    }
  }
  return 0;
}

TSerialiseur_ TSerializerDomaine::GetSerialiseur() const { return &SerialiserDomaineChamp; }

void TStringReprDomaine::ToStringRepr(const void* AContenu, Chaine& AText) const {
  const auto& domaine = *static_cast<const TypeDomaine*>(AContenu);
  Chaine texte = u"[";
  bool premier = true;
  for (uint32_t semaine = 1; semaine <= kSemaineMax; ++semaine) {
    if (!domaine.Contient(semaine)) continue;
    if (!premier) texte += u",";
    texte += UIntToStr(semaine);
    premier = false;
  }
  AText = texte + u"]";
}
