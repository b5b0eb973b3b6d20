#include "foundation/InfosChamps.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "foundation/DebugStream.h"
#include "foundation/InfosGlobales.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"

MK_DEFINIR_CLASSE(EExceptionErreurCreationIndex, Exception, nullptr)
MK_DEFINIR_CLASSE(TInfoChamp, TObject, nullptr)
MK_DEFINIR_CLASSE(TInfosChamps, TObject, nullptr)
MK_DEFINIR_CLASSE(TComparateurChamps, TObject, nullptr)

namespace {

const uint8_t* Octets(const void* AAdresse) { return static_cast<const uint8_t*>(AAdresse); }

// A value that has no generic text (no type information, a method...).
struct ETexteImpossible {};

Chaine NomOrdinal(const TTypeInfo& AType, int64_t AOrdinal) {
  if (AType.NomsValeurs != nullptr && AOrdinal >= AType.Min && AOrdinal <= AType.Max)
    return AType.NomsValeurs[AOrdinal - AType.Min];
  return IntToStr(AOrdinal);
}

// The generic text of a value of a type without text form of its own.
Chaine TexteValeur(const void* AValeur, const TTypeInfo* AType) {
  if (AType == nullptr) throw ETexteImpossible{};
  const TTypeInfo& type = *AType;
  switch (type.Kind) {
    case tkInteger: return IntToStr(LireOrdinal(AValeur, type));
    case tkEnumeration: return NomOrdinal(type, LireOrdinal(AValeur, type));
    case tkChar: {
      const char octet = static_cast<char>(LireNonAligne<uint8_t>(AValeur));
      return DepuisAnsi(std::string_view(&octet, 1));
    }
    case tkWChar: return Chaine(1, LireNonAligne<Char>(AValeur));
    case tkInt64: return IntToStr(LireNonAligne<int64_t>(AValeur));
    case tkFloat:
      switch (type.TypeFlottant) {
        case ftSingle: return FloatToStr(LireNonAligne<float>(AValeur));
        case ftDouble: return FloatToStr(LireNonAligne<double>(AValeur));
        case ftExtended: return FloatToStr(static_cast<double>(LireNonAligne<Extended>(AValeur)));
        case ftComp: return IntToStr(LireNonAligne<int64_t>(AValeur));
        case ftCurr: return FloatToStr(static_cast<double>(LireNonAligne<int64_t>(AValeur)) / 10000.0);
      }
      break;
    case tkString: {
      const uint8_t* octets = Octets(AValeur);
      const size_t longueur = std::min<size_t>(octets[0], static_cast<size_t>(std::max(type.Taille - 1, 0)));
      return DepuisAnsi(std::string_view(reinterpret_cast<const char*>(octets + 1), longueur));
    }
    case tkLString: return DepuisAnsi(*static_cast<const AnsiString*>(AValeur));
    case tkUString:
    case tkWString: return *static_cast<const Chaine*>(AValeur);
    case tkSet: {
      Chaine texte = u"[";
      const uint8_t* octets = Octets(AValeur);
      const int64_t premier = (type.Min / 8) * 8;
      bool premierElement = true;
      for (int64_t e = type.Min; e <= type.Max; ++e) {
        const int64_t bit = e - premier;
        if ((octets[bit / 8] >> (bit % 8) & 1) == 0) continue;
        if (!premierElement) texte += u",";
        premierElement = false;
        texte += type.TypeElement != nullptr ? NomOrdinal(*type.TypeElement, e) : IntToStr(e);
      }
      return texte + u"]";
    }
    case tkClass: {
      const TObject* objet = LireNonAligne<const TObject*>(AValeur);
      return objet == nullptr ? Chaine(u"nil") : objet->ClassName();
    }
    case tkClassRef: {
      const TClass classe = LireNonAligne<TClass>(AValeur);
      return classe == nullptr ? Chaine(u"nil") : Chaine(classe->Nom);
    }
    case tkRecord: {
      Chaine texte = u"(";
      for (int32_t i = 0; i < type.NombreChamps; ++i) {
        const TChampTypeInfo& champ = type.Champs[i];
        if (i > 0) texte += u"; ";
        texte += champ.Nom;
        texte += u": ";
        texte += TexteValeur(Octets(AValeur) + champ.Offset, champ.Type);
      }
      return texte + u")";
    }
    case tkArray: {
      if (type.TypeElement == nullptr || type.NombreElements <= 0) break;
      Chaine texte = u"(";
      for (int32_t i = 0; i < type.NombreElements; ++i) {
        if (i > 0) texte += u", ";
        texte += TexteValeur(Octets(AValeur) + static_cast<ptrdiff_t>(i) * type.TypeElement->Taille, type.TypeElement);
      }
      return texte + u")";
    }
    case tkDynArray: {
      if (type.Tableau == nullptr || type.TypeElement == nullptr) break;
      const int32_t longueur = type.Tableau->Longueur(AValeur);
      const uint8_t* elements = Octets(type.Tableau->ElementsLecture(AValeur));
      Chaine texte = u"(";
      for (int32_t i = 0; i < longueur; ++i) {
        if (i > 0) texte += u", ";
        texte += TexteValeur(elements + static_cast<ptrdiff_t>(i) * type.Tableau->TailleElement, type.TypeElement);
      }
      return texte + u")";
    }
    case tkInterface: return LireNonAligne<const void*>(AValeur) == nullptr ? Chaine(u"nil") : Chaine(type.Nom);
    default: break;
  }
  throw ETexteImpossible{};
}

// Whether two values of a type are the same. Trivially copyable values are
// compared by their bytes; texts, dynamic arrays and what holds them by
// value, their bytes being addresses that differ between equal values.
// Records and static arrays whose bytes differ are compared field by field
// as well: the padding between their fields holds whatever the memory held,
// and equal values may differ there.
bool ValeursEgales(const void* A, const void* B, const TTypeInfo* AType, int32_t ATaille) {
  if (AType == nullptr) return std::memcmp(A, B, static_cast<size_t>(ATaille)) == 0;
  const bool octets = AType->Operations == nullptr;
  if (octets) {
    if (std::memcmp(A, B, static_cast<size_t>(ATaille)) == 0) return true;
    if (AType->Kind != tkRecord && AType->Kind != tkArray) return false;
  }
  const TTypeInfo& type = *AType;
  switch (type.Kind) {
    case tkUString:
    case tkWString: return *static_cast<const Chaine*>(A) == *static_cast<const Chaine*>(B);
    case tkLString: return *static_cast<const AnsiString*>(A) == *static_cast<const AnsiString*>(B);
    case tkDynArray: {
      if (type.Tableau == nullptr) break;
      const int32_t longueur = type.Tableau->Longueur(A);
      if (longueur != type.Tableau->Longueur(B)) return false;
      const uint8_t* a = Octets(type.Tableau->ElementsLecture(A));
      const uint8_t* b = Octets(type.Tableau->ElementsLecture(B));
      const int32_t taille = type.Tableau->TailleElement;
      for (int32_t i = 0; i < longueur; ++i)
        if (!ValeursEgales(a + static_cast<ptrdiff_t>(i) * taille, b + static_cast<ptrdiff_t>(i) * taille,
                           type.TypeElement, taille))
          return false;
      return true;
    }
    case tkRecord:
      // Fields without type information cannot be compared here; a record
      // holding texts always describes its fields.
      // Without any field described, only the bytes can tell.
      if (octets && type.NombreChamps == 0) return false;
      for (int32_t i = 0; i < type.NombreChamps; ++i) {
        const TChampTypeInfo& champ = type.Champs[i];
        if (champ.Type == nullptr) {
          if (octets) return false;
          continue;
        }
        if (!ValeursEgales(Octets(A) + champ.Offset, Octets(B) + champ.Offset, champ.Type, champ.Type->Taille))
          return false;
      }
      return true;
    case tkArray: {
      if (type.TypeElement == nullptr || type.NombreElements <= 0) break;
      const int32_t taille = type.TypeElement->Taille;
      for (int32_t i = 0; i < type.NombreElements; ++i)
        if (!ValeursEgales(Octets(A) + static_cast<ptrdiff_t>(i) * taille, Octets(B) + static_cast<ptrdiff_t>(i) * taille,
                           type.TypeElement, taille))
          return false;
      return true;
    }
    default: break;
  }
  return std::memcmp(A, B, static_cast<size_t>(ATaille)) == 0;
}

// Full case folding, the same for the keys and the names asked.
Chaine Cle(ChaineVue ANomChamp) { return AnsiLowerCase(ANomChamp); }

}  // namespace

// ------------------------------------------------------------------ TInfoChamp

TInfoChamp::TInfoChamp(Chaine ANomChamp, TInfoChamp* AParent, int32_t AOffset, int32_t ASize,
                       const TTypeInfo* ATypeInfo)
    : FNomChamp(std::move(ANomChamp)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo != nullptr ? ATypeInfo->Kind : tkUnknown),
      FComparateur(ATypeInfo != nullptr ? TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize) : nullptr),
      FSerialiseur(ATypeInfo != nullptr ? TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize) : nullptr),
      FStringRepr(ATypeInfo != nullptr ? TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize) : nullptr) {}

Chaine TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    const uint8_t* valeur = Octets(AData) + FOffset;
    if (FStringRepr != nullptr) {
      Chaine texte;
      FStringRepr->ToStringRepr(valeur, texte);
      return texte;
    }
    return TexteValeur(valeur, FTypeInfo);
  } catch (...) {
    // A dump shows every field it can: a field whose text cannot be made
    // reads as invalid instead of ending the dump.
    return LoadResString(rsStrContenuChampInvalide);
  }
}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* parent = FParent; parent != nullptr; parent = parent->FParent)
    if (parent->FStringRepr != nullptr) return true;
  return false;
}

Chaine TInfoChamp::ToString() const {
  return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + NomTypeKind(FTypeKind);
}

// ----------------------------------------------------------------- TInfosChamps

std::unique_ptr<TInfosChamps> TInfosChamps::CreerDepuisTypeInfo(const TTypeInfo* ATypeInfo) {
  auto infos = std::make_unique<TInfosChamps>();
  infos->AjouterChampsRecord(nullptr, ATypeInfo, 0, Chaine());
  return infos;
}

const TInfosChamps* TInfosChamps::DuType(const TTypeInfo* ATypeInfo) {
  // Never freed: the tables that point into the descriptions may outlive
  // any static destructor's turn.
  static auto* descriptions = new std::unordered_map<const TTypeInfo*, std::unique_ptr<TInfosChamps>>();
  static std::mutex verrou;
  const std::lock_guard<std::mutex> garde(verrou);
  std::unique_ptr<TInfosChamps>& infos = (*descriptions)[ATypeInfo];
  if (!infos) infos = CreerDepuisTypeInfo(ATypeInfo);
  return infos.get();
}

void TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> AInfoChamp) {
  FChampsParNom.emplace(Cle(AInfoChamp->FNomChamp), AInfoChamp.get());
  FChamps.push_back(std::move(AInfoChamp));
}

void TInfosChamps::AjouterChampsRecord(TInfoChamp* AParent, const TTypeInfo* ATypeInfo, int32_t AOffset,
                                       const Chaine& APrefixe) {
  if (ATypeInfo == nullptr || ATypeInfo->Kind != tkRecord) return;
  for (int32_t i = 0; i < ATypeInfo->NombreChamps; ++i) {
    const TChampTypeInfo& champ = ATypeInfo->Champs[i];
    const TTypeInfo* type = champ.Type;
    const int32_t offset = AOffset + champ.Offset;
    auto info = std::make_unique<TInfoChamp>(APrefixe + champ.Nom, AParent, offset,
                                             type != nullptr ? type->Taille : -1, type);
    TInfoChamp* infoChamp = info.get();
    Ajouter(std::move(info));
    if (type == nullptr) continue;
    if (type->Kind == tkRecord) AjouterChampsRecord(infoChamp, type, offset, infoChamp->FNomChamp + u".");
    const TTypeInfo* index = type->TypeIndex;
    if (type->Kind == tkArray && index != nullptr && index->Kind == tkEnumeration && index->NomsValeurs != nullptr &&
        type->NombreElements > 0) {
      const TTypeInfo* typeElement = type->TypeElement;
      const int32_t tailleElement = type->Taille / type->NombreElements;
      for (int64_t v = index->Min; v <= index->Max; ++v) infoChamp->FValeursEnum.emplace_back(index->NomsValeurs[v - index->Min]);
      for (int32_t j = 0; j < static_cast<int32_t>(infoChamp->FValeursEnum.size()) && j < type->NombreElements; ++j) {
        const int32_t offsetElement = offset + j * tailleElement;
        auto element = std::make_unique<TInfoChamp>(infoChamp->FNomChamp + u"[" + infoChamp->FValeursEnum[j] + u"]",
                                                    infoChamp, offsetElement,
                                                    typeElement != nullptr ? typeElement->Taille : -1, typeElement);
        TInfoChamp* infoElement = element.get();
        Ajouter(std::move(element));
        AjouterChampsRecord(infoElement, typeElement, offsetElement, infoElement->FNomChamp + u".");
      }
    }
  }
}

TInfoChamp* TInfosChamps::GetInfoChamp(ChaineVue ANomChamp) const {
  const auto trouve = FChampsParNom.find(Cle(ANomChamp));
  return trouve != FChampsParNom.end() ? trouve->second : nullptr;
}

TInfoChamp* TInfosChamps::GetInfoChamp(const TInfosChamps* AInfosChamps, ChaineVue ANomChamp) {
  return AInfosChamps != nullptr ? AInfosChamps->GetInfoChamp(ANomChamp) : nullptr;
}

TTableauInfosChamps TInfosChamps::GetChamps(ChaineVue ANomChamp) const {
  constexpr ChaineVue kTous = u"[*]";
  const size_t position = ANomChamp.find(kTous);
  if (position == ChaineVue::npos) return {GetInfoChamp(ANomChamp)};
  const TInfoChamp* tableau = GetInfoChamp(ANomChamp.substr(0, position));
  if (tableau == nullptr || tableau->FValeursEnum.empty()) return {};
  TTableauInfosChamps champs;
  champs.reserve(tableau->FValeursEnum.size());
  for (const Chaine& valeur : tableau->FValeursEnum) {
    Chaine nom(ANomChamp.substr(0, position));
    nom += u"[";
    nom += valeur;
    nom += u"]";
    nom += ANomChamp.substr(position + kTous.size());
    champs.push_back(GetInfoChamp(nom));
  }
  return champs;
}

TTableauInfosChamps TInfosChamps::GetListeChamps() const {
  TTableauInfosChamps champs;
  champs.reserve(FChamps.size());
  for (const auto& champ : FChamps) champs.push_back(champ.get());
  return champs;
}

TTableauInfosChamps TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  TTableauInfosChamps differents;
  for (const auto& champ : FChamps) {
    if (champ->FSize < 0) continue;
    if (!ValeursEgales(Octets(AContenu1) + champ->FOffset, Octets(AContenu2) + champ->FOffset, champ->FTypeInfo,
                       champ->FSize))
      differents.push_back(champ.get());
  }
  return differents;
}

std::vector<Chaine> TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
  std::vector<Chaine> textes;
  textes.reserve(FChamps.size());
  for (const auto& champ : FChamps) {
    Chaine texte = champ->StrContenuChamp(AData);
    textes.push_back(AAvecNomChamp ? champ->FNomChamp + u":" + texte : std::move(texte));
  }
  return textes;
}

bool TInfosChamps::Selectionne(const TInfoChamp& AInfoChamp, int32_t AFiltre) {
  if (AFiltre != 1) return true;
  if (AInfoChamp.Parent_Has_Repr()) return false;
  return AInfoChamp.FTypeKind != tkRecord || AInfoChamp.FStringRepr != nullptr;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, int32_t AFiltre) const {
  for (const auto& champ : FChamps)
    if (Selectionne(*champ, AFiltre)) AListe.AjouterChaine(champ->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe, int32_t AFiltre) const {
  for (const auto& champ : FChamps)
    if (Selectionne(*champ, AFiltre)) AListe.AjouterChaine(champ->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, int32_t AFiltre) const {
  for (const auto& champ : FChamps)
    if (Selectionne(*champ, AFiltre)) AListe.AjouterChaine(u"<>");
}

Chaine TInfosChamps::ToString() const {
  Chaine texte;
  for (const auto& champ : FChamps) {
    texte += champ->ToString();
    texte += u"; ";
  }
  return texte;
}

// ----------------------------------------------------------- TComparateurChamps

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(const std::vector<Chaine>& AChamps,
                                                                        const TInfosChamps* AInfosChamps) {
  std::unique_ptr<TComparateurChamps> comparateur(new TComparateurChamps());
  comparateur->FNbChamps = static_cast<int32_t>(AChamps.size());
  comparateur->FComparateurs.reserve(AChamps.size());
  for (const Chaine& nomDemande : AChamps) {
    const bool descendant = !nomDemande.empty() && nomDemande[0] == u'!';
    const ChaineVue nom = descendant ? ChaineVue(nomDemande).substr(1) : ChaineVue(nomDemande);
    TInfoChamp* champ = TInfosChamps::GetInfoChamp(AInfosChamps, nom);
    if (champ == nullptr) {
      comparateur->FNbChamps = 0;
      throw EExceptionErreurCreationIndex(Format(LoadResString(rsErreurCreationIndexChampInexistant), {nom}));
    }
    if (champ->Comparateur() == nullptr) {
      comparateur->FNbChamps = 0;
      throw EExceptionErreurCreationIndex(Format(LoadResString(rsErreurCreationIndexSansComparateur), {nom}));
    }
    comparateur->FComparateurs.push_back(TEntree{champ, champ->Offset(), champ->Comparateur(), descendant});
  }
  return comparateur;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(
    const TTableauInfosChamps& AInfosChamps) {
  std::unique_ptr<TComparateurChamps> comparateur(new TComparateurChamps());
  comparateur->FNbChamps = static_cast<int32_t>(AInfosChamps.size());
  comparateur->FComparateurs.reserve(AInfosChamps.size());
  for (TInfoChamp* champ : AInfosChamps) {
    if (champ == nullptr)
      comparateur->FComparateurs.push_back(TEntree{nullptr, 0, nullptr, false});
    else
      comparateur->FComparateurs.push_back(TEntree{champ, champ->Offset(), champ->Comparateur(), false});
  }
  return comparateur;
}

TTableauInfosChamps TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2) const {
  TTableauInfosChamps differents;
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TEntree& entree = FComparateurs[i];
    if (entree.Comparateur(Octets(AContenu1) + entree.Offset, Octets(AContenu2) + entree.Offset) != 0)
      differents.push_back(entree.Champ);
  }
  return differents;
}

TTableauInfosChamps TComparateurChamps::CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const {
  TTableauInfosChamps differents;
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TEntree& entree = FComparateurs[i];
    if (entree.Comparateur == nullptr) continue;
    if (entree.Comparateur(Octets(AContenu1) + entree.Offset, Octets(AContenu2) + entree.Offset) != 0)
      differents.push_back(entree.Champ);
  }
  return differents;
}

TTableauInfosChamps TComparateurChamps::GetChamps() const {
  TTableauInfosChamps champs;
  champs.reserve(FComparateurs.size());
  for (int32_t i = 0; i < FNbChamps; ++i) champs.push_back(FComparateurs[i].Champ);
  return champs;
}

Chaine TComparateurChamps::ToString() const {
  Chaine texte = u"[";
  for (int32_t i = 0; i < FNbChamps; ++i) {
    const TEntree& entree = FComparateurs[i];
    if (i > 0) texte += u", ";
    if (entree.Champ == nullptr) {
      texte += u"(nil)";
      continue;
    }
    if (entree.Descendant) texte += u"!";
    texte += entree.Champ->NomChamp();
  }
  return texte + u"]";
}

// ------------------------------------------------------------------- helpers

bool EstChampDansListe(const TInfoChamp* AChamp, const TTableauInfosChamps& AListe) {
  return std::find(AListe.begin(), AListe.end(), AChamp) != AListe.end();
}

bool ContientUnDesChamps(const TTableauInfosChamps& AChamps, const TTableauInfosChamps& AListe) {
  return std::any_of(AChamps.begin(), AChamps.end(),
                     [&AListe](const TInfoChamp* AChamp) { return EstChampDansListe(AChamp, AListe); });
}
