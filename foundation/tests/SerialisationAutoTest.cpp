#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/SerialisateurParametreRecord.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "foundation/SerialisationAuto.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Ensemble.h"
#include "platform/Exceptions.h"
#include "platform/TypeInfo.h"

namespace SerialisationAutoTest {

// A class met in a type (outside the anonymous namespace: its class
// reference is used only through its type information).
class TObjetEssaiAuto : public TObject {
  MK_CLASSE(TObjetEssaiAuto);
};
MK_DEFINIR_CLASSE(TObjetEssaiAuto, TObject, nullptr)
MK_TYPEINFO_CLASSE(TObjetEssaiAuto);

namespace {

class IEssaiAuto : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3B8F1D27-94C6-4E0A-B5D2-7A1C9E6F0B48}"_guid;

 protected:
  ~IEssaiAuto() = default;
};
MK_TYPEINFO_INTERFACE(IEssaiAuto);

enum TypeCouleur : uint8_t { cRouge, cVert };
MK_TYPEINFO_ENUMERATION(TypeCouleur, u"cRouge", u"cVert");

using TypeVingt = TEnsemble<int, 0, 20>;
MK_TYPEINFO_ENSEMBLE(TypeVingt, nullptr);
using TypeTroisSoixante = TEnsemble<int, 3, 60>;
MK_TYPEINFO_ENSEMBLE(TypeTroisSoixante, nullptr);

struct TypeMesure {
  uint8_t Code;
  double Valeur;
};
MK_TYPEINFO_RECORD(TypeMesure, MK_CHAMP(TypeMesure, Code, &TypeInfo_Byte),
                   MK_CHAMP(TypeMesure, Valeur, &TypeInfo_Double));

// The same layout with the byte described by no type: an untyped entry.
struct TypeMesureCodeBrut {
  uint8_t Code;
  double Valeur;
};
MK_TYPEINFO_RECORD(TypeMesureCodeBrut, MK_CHAMP(TypeMesureCodeBrut, Code, nullptr),
                   MK_CHAMP(TypeMesureCodeBrut, Valeur, &TypeInfo_Double));

struct TypeVariante {
  int32_t Genre;
  int32_t Rang;
  union {
    double Reel;
    int32_t Entier;
  };
};
MK_TYPEINFO_RECORD(TypeVariante, MK_CHAMP(TypeVariante, Genre, &TypeInfo_Integer),
                   MK_CHAMP(TypeVariante, Rang, &TypeInfo_Integer), MK_CHAMP(TypeVariante, Reel, &TypeInfo_Double),
                   MK_CHAMP(TypeVariante, Entier, &TypeInfo_Integer));

struct TypeAvecObjet {
  TObjetEssaiAuto* Objet;
  void* Pointeur;
};
MK_TYPEINFO_RECORD(TypeAvecObjet, MK_CHAMP(TypeAvecObjet, Objet, &TypeInfo_TObjetEssaiAuto),
                   MK_CHAMP(TypeAvecObjet, Pointeur, nullptr));

using TypeSansTypeElements = std::vector<double>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeSansTypeElements, nullptr);
using TypeOctetsBruts = uint8_t[6];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeOctetsBruts, nullptr, nullptr);
using TypeExtendeds = Extended[2];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeExtendeds, &TypeInfo_Extended, nullptr);

// Type descriptions that claim more than their values hold.
inline constexpr TTypeInfo TypeInfo_EnumerationTropLarge{
    .Kind = tkEnumeration, .Nom = u"TropLarge", .Taille = 1, .TypeOrdinal = otSLong, .Min = 0, .Max = 3};
inline constexpr TTypeInfo TypeInfo_EnsembleDeByte{.Kind = tkSet,
                                                   .Nom = u"EnsembleDeByte",
                                                   .Taille = 3,
                                                   .TypeOrdinal = otUByte,
                                                   .Min = 0,
                                                   .Max = 20,
                                                   .TypeElement = &TypeInfo_Byte};
inline constexpr TTypeInfo TypeInfo_EnsembleFaux{
    .Kind = tkSet, .Nom = u"EnsembleFaux", .Taille = 2, .TypeOrdinal = otUByte, .Min = 0, .Max = 255};
inline constexpr TChampTypeInfo ChampsTropLarges[] = {{u"Petit", &TypeInfo_Integer, 0},
                                                      {u"Suivant", &TypeInfo_Byte, 2}};
inline constexpr TTypeInfo TypeInfo_RecordTropEtroit{
    .Kind = tkRecord, .Nom = u"RecordTropEtroit", .Taille = 4, .Champs = ChampsTropLarges, .NombreChamps = 2};

class TDeclarant : public TObjetInterfacable, public IInfosADeclarer {
 public:
  TDeclarant() : TObjetInterfacable(false) {}
  void Declarer(TClass AClasse) override { Classes.push_back(AClasse); }
  std::vector<TClass> Classes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TDeclarant, IInfosADeclarer>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

Chaine Classe(const IPtr<ISerialisateurParametre>& ASerialisateur) {
  return ASerialisateur ? dynamic_cast<TObject*>(ASerialisateur.get())->ClassName() : Chaine(u"nil");
}

TEST(SerialisationAuto, LeGenreChoisitLeSerialiseur) {
  struct Cas {
    const TTypeInfo* Type;
    const char16_t* Classe;
    int32_t Taille;
  };
  const Cas cas[] = {
      {&TypeInfo_ShortInt, u"TSerialisateurParametreRaw", 1},
      {&TypeInfo_Byte, u"TSerialisateurParametreRaw", 1},
      {&TypeInfo_SmallInt, u"TSerialisateurParametreRaw", 2},
      {&TypeInfo_Word, u"TSerialisateurParametreRaw", 2},
      {&TypeInfo_Integer, u"TSerialisateurParametreRaw", 4},
      {&TypeInfo_Cardinal, u"TSerialisateurParametreRaw", 4},
      {&TypeInfo_AnsiChar, u"TSerialisateurParametreRaw", 1},
      {&TypeInfo_Char, u"TSerialisateurParametreRaw", 2},
      {&TypeInfo_Boolean, u"TSerialisateurParametreRaw", 1},
      {&TypeInfo_TypeCouleur, u"TSerialisateurParametreRaw", 1},
      {&TypeInfo_Single, u"TSerialisateurParametreRaw", 4},
      {&TypeInfo_Double, u"TSerialisateurParametreRaw", 8},
      {&TypeInfo_Extended, u"TSerialisateurParametreRaw", 10},
      {&TypeInfo_Comp, u"TSerialisateurParametreRaw", 8},
      {&TypeInfo_Currency, u"TSerialisateurParametreRaw", 8},
      {&TypeInfo_Int64, u"TSerialisateurParametreRaw", 8},
      {&TypeInfo_TypeVingt, u"TSerialisateurParametreRaw", 3},
      {&TypeInfo_TypeTroisSoixante, u"TSerialisateurParametreRaw", 8},
      {&TypeInfo_TObjetEssaiAuto, u"TSerialisateurParametreObject", 8},
      {&TypeInfo_String, u"TSerialisateurParametreString", static_cast<int32_t>(sizeof(Chaine))},
      {&TypeInfo_WideString, u"TSerialisateurParametreWideString", static_cast<int32_t>(sizeof(Chaine))},
      {&TypeInfo_IEssaiAuto, u"TSerialisateurParametreInterface", 8},
      {&TypeInfo_TGUID_D4, u"TSerialisateurParametreTableauTailleFixe", 8},
      {&TypeInfo_TypeOctetsBruts, u"TSerialisateurParametreRaw", 6},
      {&TypeInfo_TypeSansTypeElements, u"TSerialisateurParametreTableauDynamique",
       static_cast<int32_t>(sizeof(TypeSansTypeElements))},
      {&TypeInfo_TypeMesure, u"TSerialisateurParametreRecord", 16},
      {&TypeInfo_TClass, u"nil", 0},
  };
  for (const Cas& c : cas) {
    IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"P", c.Type, nullptr);
    EXPECT_EQ(Classe(s), c.Classe) << VersUtf8(c.Type->Nom);
    if (s) {
      EXPECT_EQ(s->GetTaille(), c.Taille) << VersUtf8(c.Type->Nom);
    }
  }
  EXPECT_FALSE(SerialisationAuto::CreerSerialisateur(u"P", nullptr, nullptr));
}

TEST(SerialisationAuto, InterfaceAvecSonGuid) {
  IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"P", &TypeInfo_IEssaiAuto, nullptr);
  EXPECT_EQ(dynamic_cast<TSerialisateurParametreInterface*>(s.get())->FGuid, IEssaiAuto::IID);
}

TEST(SerialisationAuto, UnGenreNeDepassePasLaTailleDeSonType) {
  EXPECT_EQ(SerialisationAuto::CreerSerialisateur(u"P", &TypeInfo_EnumerationTropLarge, nullptr)->GetTaille(), 1);
  EXPECT_EQ(SerialisationAuto::CreerSerialisateur(u"P", &TypeInfo_EnsembleDeByte, nullptr)->GetTaille(), 3);
  EXPECT_EQ(SerialisationAuto::CreerSerialisateur(u"P", &TypeInfo_EnsembleFaux, nullptr)->GetTaille(), 2);
  try {
    SerialisationAuto::CreerSerialisateur(u"R", &TypeInfo_RecordTropEtroit, nullptr);
    FAIL();
  } catch (const EArgumentException& e) {
    EXPECT_EQ(e.Message(), u"Le champ R.Petit ne tient pas dans son enregistrement");
  }
}

TEST(SerialisationAuto, UnChampTypeNeVoyageQueSurSaLargeur) {
  // The Byte's place runs up to the Double's offset (8 bytes), but a typed
  // field travels by its own type's serialiser: 1 byte.
  const TypeInfoEnregistrement info = SerialisationAuto::LireInfoEnregistrement(&TypeInfo_TypeMesure);
  ASSERT_EQ(info.InfoChamps.size(), 2u);
  EXPECT_EQ(info.InfoChamps[0].Taille, 8);
  EXPECT_EQ(info.InfoChamps[1].Taille, 8);
  IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"M", &TypeInfo_TypeMesure, nullptr);
  auto* record = dynamic_cast<TSerialisateurParametreRecord*>(s.get());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FTaille, 16);
  ASSERT_EQ(record->FChamps->GetNombre(), 2);
  TInfoParametreServiceInvocable* code = record->FChamps->GetParametre(0);
  EXPECT_EQ(code->FNom, u"Code");
  EXPECT_EQ(code->FNomComplet, u"M.Code");
  EXPECT_EQ(code->FPosition, 0);
  EXPECT_EQ(code->FMode, 0);
  EXPECT_EQ(code->GetTaille(), 1);
  EXPECT_EQ(record->FChamps->GetParametre(1)->FPosition, 8);
  EXPECT_EQ(record->FChamps->GetParametre(1)->GetTaille(), 8);
}

// The record as a call parameter sent (mode 1): Code, then Valeur, 9 bytes.
TEST(SerialisationAuto, ParametreOctetPuisDoubleSurNeufOctets) {
  TInfoParametreServiceInvocable parametre;
  parametre.FNom = parametre.FNomComplet = u"AMesure";
  parametre.FMode = 1;
  parametre.SetSerialisateur(SerialisationAuto::CreerSerialisateur(u"AMesure", &TypeInfo_TypeMesure, nullptr).get());
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&parametre);
  const TypeMesure mesure{0xC8, 1.0};
  parametre.CopierValeur(&mesure, conteneur->FAdresseValeur, false);
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  parametre.SerialiserValeur(conteneur, &formatter, false);
  EXPECT_EQ(Hex(flux), "C8" "000000000000F03F");

  TMemoryStream recu;
  RemplirDepuisHex(recu, "2A" "0000000000000440");
  TBinaryFormatter lecteur(TEncoding::UTF8(), true, &recu, false, nullptr);
  TGestionnaireConteneurs autre;
  TConteneurParametre* lu = autre.GetOrCreate(&parametre);
  parametre.DeserialiserValeur(lu, &lecteur, false);
  EXPECT_EQ(recu.GetPosition(), 9);
  TypeMesure relue{};
  parametre.CopierValeur(lu->FAdresseValeur, &relue, false);
  EXPECT_EQ(relue.Code, 0x2A);
  EXPECT_EQ(relue.Valeur, 2.5);
}

// An untyped entry writes its whole place raw, the gap up to the Double
// included: 8 bytes, then the Double.
TEST(SerialisationAuto, UneEntreeSansTypeVoyageSurTouteSaPlace) {
  TInfoParametreServiceInvocable parametre;
  parametre.FNom = parametre.FNomComplet = u"AMesure";
  parametre.FMode = 1;
  parametre.SetSerialisateur(
      SerialisationAuto::CreerSerialisateur(u"AMesure", &TypeInfo_TypeMesureCodeBrut, nullptr).get());
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = gestionnaire.GetOrCreate(&parametre);
  TypeMesureCodeBrut mesure;
  std::memset(&mesure, 0x11, sizeof(mesure));
  mesure.Code = 0xC8;
  mesure.Valeur = 1.0;
  parametre.CopierValeur(&mesure, conteneur->FAdresseValeur, false);
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  parametre.SerialiserValeur(conteneur, &formatter, false);
  EXPECT_EQ(Hex(flux), "C8111111" "11111111" "000000000000F03F");

  TMemoryStream recu;
  RemplirDepuisHex(recu, "2A000000" "00000000" "0000000000000440");
  TBinaryFormatter lecteur(TEncoding::UTF8(), true, &recu, false, nullptr);
  TGestionnaireConteneurs autre;
  TConteneurParametre* lu = autre.GetOrCreate(&parametre);
  parametre.DeserialiserValeur(lu, &lecteur, false);
  EXPECT_EQ(recu.GetPosition(), 16);
  TypeMesureCodeBrut relue{};
  parametre.CopierValeur(lu->FAdresseValeur, &relue, false);
  EXPECT_EQ(relue.Code, 0x2A);
  EXPECT_EQ(relue.Valeur, 2.5);
}

TEST(SerialisationAuto, LaPartieVariableDevientUnBloc) {
  const TypeInfoEnregistrement info = SerialisationAuto::LireInfoEnregistrement(&TypeInfo_TypeVariante);
  EXPECT_EQ(info.TailleTotale, 16);
  ASSERT_EQ(info.InfoChamps.size(), 3u);
  EXPECT_EQ(info.InfoChamps[2].Nom, u"PartieVariableTypeVariante");
  EXPECT_EQ(info.InfoChamps[2].PtrInfoChamp, nullptr);
  EXPECT_EQ(info.InfoChamps[2].Offset, 8);
  EXPECT_EQ(info.InfoChamps[2].Taille, 8);
  EXPECT_EQ(info.InfoChamps[1].Taille, 4);
  IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"V", &TypeInfo_TypeVariante, nullptr);
  TInfoParametreServiceInvocable* variante = s->GetSousParametre(u"PartieVariableTypeVariante");
  ASSERT_NE(variante, nullptr);
  EXPECT_EQ(variante->FNomComplet, u"V.PartieVariableTypeVariante");
  EXPECT_EQ(variante->GetTaille(), 8);
}

TEST(SerialisationAuto, LesClassesRencontreesSontDeclarees) {
  TDeclarant declarant;
  IPtr<ISerialisateurParametre> s = SerialisationAuto::CreerSerialisateur(u"A", &TypeInfo_TypeAvecObjet, &declarant);
  ASSERT_EQ(declarant.Classes.size(), 1u);
  EXPECT_EQ(declarant.Classes[0], TObjetEssaiAuto::StaticClass());
  // The untyped pointer field is kept as its bytes.
  EXPECT_EQ(s->GetSousParametre(u"Pointeur")->GetTaille(), 8);
}

TEST(SerialisationAuto, ElementsDesTableaux) {
  IPtr<ISerialisateurParametre> dynamique =
      SerialisationAuto::CreerSerialisateur(u"D", &TypeInfo_TypeSansTypeElements, nullptr);
  TInfoParametreServiceInvocable* element = dynamique->GetSousParametre(u"Elements");
  EXPECT_EQ(element->FNomComplet, u"D.Elements");
  EXPECT_EQ(element->GetTaille(), 8);
  // Extended elements are 10 bytes on the wire and lie their C++ size apart.
  IPtr<ISerialisateurParametre> fixe = SerialisationAuto::CreerSerialisateur(u"F", &TypeInfo_TypeExtendeds, nullptr);
  EXPECT_EQ(fixe->GetSousParametre(u"Elements")->GetTaille(), 10);
  EXPECT_EQ(fixe->GetTaille(), static_cast<int32_t>(sizeof(TypeExtendeds)));
  IPtr<ISerialisateurParametre> ouvert =
      SerialisationAuto::CreerSerialisateurTableauOuvert(u"O", &TypeInfo_TypeMesure, nullptr);
  EXPECT_EQ(Classe(ouvert), u"TSerialisateurParametreTableauOuvert");
  EXPECT_EQ(ouvert->GetSousParametre(u"Elements.Valeur")->FNomComplet, u"O.Elements.Valeur");
  EXPECT_EQ(ouvert->GetTaille(), static_cast<int32_t>(sizeof(TypeTableauOuvert)));
}

}  // namespace

}  // namespace SerialisationAutoTest
