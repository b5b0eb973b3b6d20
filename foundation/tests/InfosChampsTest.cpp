#include "foundation/InfosChamps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/DebugStream.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Conversions.h"

namespace InfosChampsTest {

namespace {

constexpr TTypeInfo AvecAttributs(TTypeInfo AType, const TAttributType* AAttributs, int32_t ANombre) {
  AType.Attributs = AAttributs;
  AType.NombreAttributs = ANombre;
  return AType;
}

enum TypePeriode : uint8_t { pT1, pT2, pT3 };
MK_TYPEINFO_ENUMERATION(TypePeriode, u"pT1", u"pT2", u"pT3");

// A record type with a text form of its own.
struct TypeCode {
  int32_t Valeur;
  int32_t Version;
};

class TStringReprCode : public TStringReprDecl {
 public:
  void ToStringRepr(const void* AContenu, Chaine& AText) const override {
    AText = u"code-" + IntToStr(static_cast<const TypeCode*>(AContenu)->Valeur);
  }
};

inline constexpr TChampTypeInfo TypeCode_Champs[] = {MK_CHAMP(TypeCode, Valeur, &TypeInfo_Integer),
                                                    MK_CHAMP(TypeCode, Version, &TypeInfo_Integer)};
inline constexpr TAttributType TypeCode_Attributs[] = {AttributDefaultStringRepr<TStringReprCode>()};
inline constexpr TTypeInfo TypeInfo_TypeCode =
    AvecAttributs(TypeInfoRecord<TypeCode>(u"TypeCode", TypeCode_Champs), TypeCode_Attributs, 1);

// A text form that cannot be made.
struct TypeFragile {
  int32_t Valeur;
};
class TStringReprFragile : public TStringReprDecl {
 public:
  void ToStringRepr(const void* /*AContenu*/, Chaine& /*AText*/) const override { throw EConvertError(u"cassé"); }
};
inline constexpr TAttributType TypeFragile_Attributs[] = {AttributDefaultStringRepr<TStringReprFragile>()};
inline constexpr TTypeInfo TypeInfo_TypeFragile =
    AvecAttributs(TypeInfoEntier<int32_t>(u"TypeFragile"), TypeFragile_Attributs, 1);

struct TypeAdresse {
  int32_t Numero;
  Chaine Ville;
};
MK_TYPEINFO_RECORD(TypeAdresse, MK_CHAMP(TypeAdresse, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeAdresse, Ville, &TypeInfo_String));

struct TypeNote {
  double Valeur;
  int32_t Coefficient;
};
MK_TYPEINFO_RECORD(TypeNote, MK_CHAMP(TypeNote, Valeur, &TypeInfo_Double),
                   MK_CHAMP(TypeNote, Coefficient, &TypeInfo_Integer));

using TypeNotesPeriodes = TypeNote[3];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeNotesPeriodes, &TypeInfo_TypeNote, &TypeInfo_TypePeriode);
using TypeQuatreOctets = uint8_t[4];
MK_TYPEINFO_TABLEAU_STATIQUE(TypeQuatreOctets, &TypeInfo_Byte, nullptr);

// An enumeration of 300 values, held in 2 bytes: no comparer by kind.
enum TypeGrande : uint16_t { gPremiere };
inline constexpr TTypeInfo TypeInfo_TypeGrande{
    .Kind = tkEnumeration, .Nom = u"TypeGrande", .Taille = 2, .TypeOrdinal = otUWord, .Min = 0, .Max = 299};

struct TypeEleve {
  int32_t A;
  uint32_t B;
  TypeAdresse Adresse;
  TypeNotesPeriodes Notes;
  Chaine Nom;
  TypeCode Code;
  TypePeriode Periode;
  TypeQuatreOctets Octets;
  TypeGrande Grande;
  int32_t SansType;
  TypeFragile Fragile;
};
MK_TYPEINFO_RECORD(TypeEleve, MK_CHAMP(TypeEleve, A, &TypeInfo_Integer), MK_CHAMP(TypeEleve, B, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleve, Adresse, &TypeInfo_TypeAdresse),
                   MK_CHAMP(TypeEleve, Notes, &TypeInfo_TypeNotesPeriodes), MK_CHAMP(TypeEleve, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeEleve, Code, &TypeInfo_TypeCode), MK_CHAMP(TypeEleve, Periode, &TypeInfo_TypePeriode),
                   MK_CHAMP(TypeEleve, Octets, &TypeInfo_TypeQuatreOctets),
                   MK_CHAMP(TypeEleve, Grande, &TypeInfo_TypeGrande), MK_CHAMP(TypeEleve, SansType, nullptr),
                   MK_CHAMP(TypeEleve, Fragile, &TypeInfo_TypeFragile));

std::vector<Chaine> Noms(const TTableauInfosChamps& AChamps) {
  std::vector<Chaine> noms;
  for (const TInfoChamp* champ : AChamps) noms.push_back(champ != nullptr ? champ->NomChamp() : u"(nil)");
  return noms;
}

std::vector<Chaine> Decoder(const TDebugStream& AFlux) {
  std::vector<Chaine> textes;
  TDebugStream::Decoder(AFlux.Bytes(), static_cast<int32_t>(AFlux.Bytes().size()), textes);
  return textes;
}

const std::unique_ptr<TInfosChamps>& InfosEleve() {
  static const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeEleve);
  return infos;
}

TEST(InfosChamps, DescriptionsDansLOrdre) {
  EXPECT_EQ(Noms(InfosEleve()->GetListeChamps()),
            (std::vector<Chaine>{u"A",
                                 u"B",
                                 u"Adresse",
                                 u"Adresse.Numero",
                                 u"Adresse.Ville",
                                 u"Notes",
                                 u"Notes[pT1]",
                                 u"Notes[pT1].Valeur",
                                 u"Notes[pT1].Coefficient",
                                 u"Notes[pT2]",
                                 u"Notes[pT2].Valeur",
                                 u"Notes[pT2].Coefficient",
                                 u"Notes[pT3]",
                                 u"Notes[pT3].Valeur",
                                 u"Notes[pT3].Coefficient",
                                 u"Nom",
                                 u"Code",
                                 u"Code.Valeur",
                                 u"Code.Version",
                                 u"Periode",
                                 u"Octets",
                                 u"Grande",
                                 u"SansType",
                                 u"Fragile"}));
}

TEST(InfosChamps, OffsetsDepuisLeDebutDuRecord) {
  const TInfosChamps& infos = *InfosEleve();
  struct Cas {
    const char16_t* nom;
    size_t offset;
    int32_t taille;
    TTypeKind genre;
    const char16_t* parent;
  };
  const Cas cas[] = {
      {u"A", offsetof(TypeEleve, A), 4, tkInteger, nullptr},
      {u"Adresse", offsetof(TypeEleve, Adresse), sizeof(TypeAdresse), tkRecord, nullptr},
      {u"Adresse.Ville", offsetof(TypeEleve, Adresse) + offsetof(TypeAdresse, Ville), sizeof(Chaine), tkUString,
       u"Adresse"},
      {u"Notes[pT2]", offsetof(TypeEleve, Notes) + sizeof(TypeNote), sizeof(TypeNote), tkRecord, u"Notes"},
      {u"Notes[pT3].Coefficient", offsetof(TypeEleve, Notes) + 2 * sizeof(TypeNote) + offsetof(TypeNote, Coefficient),
       4, tkInteger, u"Notes[pT3]"},
      {u"SansType", offsetof(TypeEleve, SansType), -1, tkUnknown, nullptr},
  };
  for (const auto& c : cas) {
    const TInfoChamp* champ = infos.GetInfoChamp(c.nom);
    ASSERT_NE(champ, nullptr) << VersUtf8(c.nom);
    EXPECT_EQ(champ->Offset(), static_cast<int32_t>(c.offset)) << VersUtf8(c.nom);
    EXPECT_EQ(champ->Size(), c.taille) << VersUtf8(c.nom);
    EXPECT_EQ(champ->TypeKind(), c.genre) << VersUtf8(c.nom);
    EXPECT_EQ(champ->Parent() != nullptr ? champ->Parent()->NomChamp() : Chaine(u"-"),
              c.parent != nullptr ? Chaine(c.parent) : Chaine(u"-"))
        << VersUtf8(c.nom);
  }
  EXPECT_EQ(infos.GetInfoChamp(u"Notes")->ValeursEnum(), (std::vector<Chaine>{u"pT1", u"pT2", u"pT3"}));
  EXPECT_TRUE(infos.GetInfoChamp(u"Octets")->ValeursEnum().empty());
  EXPECT_EQ(infos.GetInfoChamp(u"Adresse.Numero")->ToString(),
            u"Adresse.Numero @" + Chaine(1, static_cast<Char>(u'0' + offsetof(TypeEleve, Adresse))) +
                u" : tkInteger");
}

TEST(InfosChamps, ComportementsDesRegistres) {
  const TInfosChamps& infos = *InfosEleve();
  EXPECT_EQ(infos.GetInfoChamp(u"B")->Comparateur(), &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(infos.GetInfoChamp(u"B")->Serialiseur(), &TBaseSerialiseur::SerialiserCardinal);
  EXPECT_EQ(infos.GetInfoChamp(u"Nom")->Comparateur(), &TBaseComparer::ComparerTexte);
  EXPECT_EQ(infos.GetInfoChamp(u"Code")->StringRepr(), &ClasseDecl<TStringReprCode>);
  EXPECT_EQ(infos.GetInfoChamp(u"Code")->Comparateur(), nullptr);
  EXPECT_EQ(infos.GetInfoChamp(u"SansType")->Comparateur(), nullptr);
  EXPECT_EQ(infos.GetInfoChamp(u"SansType")->Serialiseur(), nullptr);
  EXPECT_EQ(infos.GetInfoChamp(u"SansType")->StringRepr(), nullptr);
  EXPECT_TRUE(infos.GetInfoChamp(u"Code.Valeur")->Parent_Has_Repr());
  EXPECT_FALSE(infos.GetInfoChamp(u"Code")->Parent_Has_Repr());
  EXPECT_FALSE(infos.GetInfoChamp(u"Notes[pT1].Valeur")->Parent_Has_Repr());
}

TEST(InfosChamps, RechercheSansCasse) {
  const TInfosChamps& infos = *InfosEleve();
  EXPECT_EQ(infos.GetInfoChamp(u"ADRESSE.VILLE"), infos.GetInfoChamp(u"Adresse.Ville"));
  EXPECT_NE(infos.GetInfoChamp(u"adresse.ville"), nullptr);
  EXPECT_NE(infos.GetInfoChamp(u"NOTES[PT2].VALEUR"), nullptr);
  EXPECT_EQ(infos.GetInfoChamp(u"Inconnu"), nullptr);
  EXPECT_EQ(infos.GetInfoChamp(u""), nullptr);
  EXPECT_EQ(TInfosChamps::GetInfoChamp(nullptr, u"A"), nullptr);
  EXPECT_EQ(TInfosChamps::GetInfoChamp(&infos, u"a"), infos.GetInfoChamp(u"A"));
}

TEST(InfosChamps, GetChamps) {
  const TInfosChamps& infos = *InfosEleve();
  struct Cas {
    const char16_t* nom;
    std::vector<Chaine> attendu;
  };
  const Cas cas[] = {
      {u"Notes[*]", {u"Notes[pT1]", u"Notes[pT2]", u"Notes[pT3]"}},
      {u"notes[*].valeur", {u"Notes[pT1].Valeur", u"Notes[pT2].Valeur", u"Notes[pT3].Valeur"}},
      {u"Notes[*].Inconnu", {u"(nil)", u"(nil)", u"(nil)"}},
      {u"Inconnu[*]", {}},
      {u"Octets[*]", {}},
      {u"Inconnu", {u"(nil)"}},
      {u"Adresse.Ville", {u"Adresse.Ville"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Noms(infos.GetChamps(c.nom)), c.attendu) << VersUtf8(c.nom);
}

TEST(InfosChamps, RecordSansDescription) {
  EXPECT_TRUE(TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_Integer)->GetListeChamps().empty());
  EXPECT_TRUE(TInfosChamps::CreerDepuisTypeInfo(nullptr)->GetListeChamps().empty());
  EXPECT_EQ(TInfosChamps::CreerDepuisTypeInfo(nullptr)->ToString(), u"");
}

TEST(InfosChamps, ToStringDesDescriptions) {
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeCode);
  EXPECT_EQ(infos->ToString(), u"Valeur @0 : tkInteger; Version @4 : tkInteger; ");
}

TypeEleve EleveExemple() {
  TypeEleve e{};
  e.A = 12;
  e.B = 4000000000u;
  e.Adresse.Numero = 3;
  e.Adresse.Ville = u"Lyon";
  e.Notes[pT2].Valeur = 14.5;
  e.Nom = u"Dupré";
  e.Code.Valeur = 42;
  e.Periode = pT3;
  e.Grande = static_cast<TypeGrande>(7);
  return e;
}

TEST(InfosChamps, StrContenuChamp) {
  const TInfosChamps& infos = *InfosEleve();
  const TypeEleve e = EleveExemple();
  struct Cas {
    const char16_t* nom;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"A", u"12"},
      {u"B", u"4000000000"},
      {u"Adresse.Ville", u"Lyon"},
      {u"Nom", u"Dupré"},
      {u"Periode", u"pT3"},
      {u"Code", u"code-42"},
      {u"Code.Valeur", u"42"},
      {u"Notes[pT2].Valeur", u"14,5"},
      {u"Grande", u"7"},
      {u"SansType", u"<Invalide, exception dans TInfoChamp.StrContenuChamp>"},
      {u"Fragile", u"<Invalide, exception dans TInfoChamp.StrContenuChamp>"},
  };
  for (const auto& c : cas) EXPECT_EQ(infos.GetInfoChamp(c.nom)->StrContenuChamp(&e), c.attendu) << VersUtf8(c.nom);
  // Records and arrays without a text form still read as something.
  EXPECT_FALSE(infos.GetInfoChamp(u"Adresse")->StrContenuChamp(&e).empty());
  EXPECT_FALSE(infos.GetInfoChamp(u"Octets")->StrContenuChamp(&e).empty());
}

TEST(InfosChamps, StrContenu) {
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeAdresse);
  const TypeAdresse a{5, u"Paris"};
  EXPECT_EQ(infos->StrContenu(&a, false), (std::vector<Chaine>{u"5", u"Paris"}));
  EXPECT_EQ(infos->StrContenu(&a, true), (std::vector<Chaine>{u"Numero:5", u"Ville:Paris"}));
}

TEST(InfosChamps, CompareContenus) {
  const TInfosChamps& infos = *InfosEleve();
  const TypeEleve e1 = EleveExemple();
  TypeEleve e2 = EleveExemple();
  // Equal texts held in distinct buffers are the same value.
  EXPECT_TRUE(infos.CompareContenus(&e1, &e2).empty());
  e2.A = 13;
  e2.Adresse.Ville = u"Lille";
  e2.Notes[pT3].Coefficient = 2;
  e2.SansType = 99;
  EXPECT_EQ(Noms(infos.CompareContenus(&e1, &e2)),
            (std::vector<Chaine>{u"A", u"Adresse", u"Adresse.Ville", u"Notes", u"Notes[pT3]",
                                 u"Notes[pT3].Coefficient"}));
}

TEST(InfosChamps, LeRembourrageDesRecordsNeComptePas) {
  static_assert(sizeof(TypeNote) > offsetof(TypeNote, Coefficient) + sizeof(int32_t));
  const TInfosChamps& infos = *InfosEleve();
  const TypeEleve e1 = EleveExemple();
  TypeEleve e2 = EleveExemple();
  // The bytes after a note's last field are padding: equal notes whatever
  // they hold.
  for (TypeNote& note : e2.Notes) {
    auto* octets = reinterpret_cast<uint8_t*>(&note);
    for (size_t i = offsetof(TypeNote, Coefficient) + sizeof(int32_t); i < sizeof(TypeNote); ++i) octets[i] ^= 0xA5;
  }
  EXPECT_TRUE(infos.CompareContenus(&e1, &e2).empty());
  e2.Notes[pT1].Valeur += 1;
  EXPECT_EQ(Noms(infos.CompareContenus(&e1, &e2)),
            (std::vector<Chaine>{u"Notes", u"Notes[pT1]", u"Notes[pT1].Valeur"}));
}

TEST(InfosChamps, FiltreDesChampsMontres) {
  const TInfosChamps& infos = *InfosEleve();
  const std::vector<Chaine> tous = Noms(infos.GetListeChamps());

  TDebugStream noms;
  infos.AjouterNomsChamps(noms, 0);
  std::vector<Chaine> attendus;
  for (const TInfoChamp* champ : infos.GetListeChamps()) attendus.push_back(champ->ToString());
  EXPECT_EQ(Decoder(noms), attendus);

  // Filter 1: the record with a text form once, without its fields; records
  // without one give way to their fields.
  TDebugStream filtres;
  infos.AjouterNomsChamps(filtres, 1);
  std::vector<Chaine> montres;
  for (const Chaine& texte : Decoder(filtres)) montres.push_back(texte.substr(0, texte.find(u" @")));
  EXPECT_EQ(montres, (std::vector<Chaine>{u"A", u"B", u"Adresse.Numero", u"Adresse.Ville", u"Notes",
                                          u"Notes[pT1].Valeur", u"Notes[pT1].Coefficient", u"Notes[pT2].Valeur",
                                          u"Notes[pT2].Coefficient", u"Notes[pT3].Valeur", u"Notes[pT3].Coefficient",
                                          u"Nom", u"Code", u"Periode", u"Octets", u"Grande", u"SansType",
                                          u"Fragile"}));

  const TypeEleve e = EleveExemple();
  TDebugStream contenu;
  infos.AjouterStrContenu(&e, contenu, 1);
  const std::vector<Chaine> valeurs = Decoder(contenu);
  ASSERT_EQ(valeurs.size(), montres.size());
  EXPECT_EQ(valeurs[0], u"12");
  EXPECT_EQ(valeurs[12], u"code-42");
  EXPECT_EQ(valeurs[13], u"pT3");

  TDebugStream absent;
  infos.AjouterContenuInexistant(absent, 1);
  EXPECT_EQ(Decoder(absent), std::vector<Chaine>(montres.size(), u"<>"));
  TDebugStream absentTous;
  infos.AjouterContenuInexistant(absentTous, 2);
  EXPECT_EQ(Decoder(absentTous).size(), tous.size());
}

// ------------------------------------------------------------ the comparers

TEST(ComparateurChamps, TriParAPuisBDescendant) {
  const TInfosChamps& infos = *InfosEleve();
  const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"A", u"!B"}, &infos);
  EXPECT_EQ(comparateur->ToString(), u"[A, !B]");
  EXPECT_EQ(comparateur->NbChamps(), 2);
  std::vector<TypeEleve> eleves(5);
  const int32_t a[] = {2, 1, 2, 1, 1};
  const uint32_t b[] = {5, 7, 9, 3, 4000000000u};
  for (size_t i = 0; i < eleves.size(); ++i) {
    eleves[i].A = a[i];
    eleves[i].B = b[i];
  }
  std::sort(eleves.begin(), eleves.end(), [&](const TypeEleve& x, const TypeEleve& y) {
    return comparateur->ComparerArticles(&x, &y, 0) < 0;
  });
  std::vector<std::pair<int32_t, uint32_t>> ordre;
  for (const auto& e : eleves) ordre.emplace_back(e.A, e.B);
  EXPECT_EQ(ordre, (std::vector<std::pair<int32_t, uint32_t>>{{1, 4000000000u}, {1, 7}, {1, 3}, {2, 9}, {2, 5}}));
}

TEST(ComparateurChamps, Niveau) {
  const auto comparateur = TComparateurChamps::CreerDepuisChamps({u"Nom", u"A"}, InfosEleve().get());
  TypeEleve x{}, y{};
  x.Nom = u"dupont";
  y.Nom = u"DUPONT";
  x.A = 1;
  y.A = 2;
  EXPECT_EQ(comparateur->ComparerArticles(&x, &y, 1), 0);
  EXPECT_LT(comparateur->ComparerArticles(&x, &y, 2), 0);
  EXPECT_LT(comparateur->ComparerArticles(&x, &y, 0), 0);
  EXPECT_LT(comparateur->ComparerArticles(&x, &y, -1), 0);
  EXPECT_EQ(comparateur->ComparerArticles(&x, &x, 0), 0);
  y.Nom = u"Durand";
  EXPECT_LT(comparateur->ComparerArticles(&x, &y, 1), 0);
  EXPECT_GT(comparateur->ComparerArticles(&y, &x, 1), 0);
}

TEST(ComparateurChamps, ChampsImbriquesEtTableaux) {
  const auto comparateur =
      TComparateurChamps::CreerDepuisChamps({u"adresse.ville", u"!Notes[pT2].Valeur"}, InfosEleve().get());
  EXPECT_EQ(comparateur->ToString(), u"[Adresse.Ville, !Notes[pT2].Valeur]");
  EXPECT_EQ(Noms(comparateur->GetChamps()), (std::vector<Chaine>{u"Adresse.Ville", u"Notes[pT2].Valeur"}));
  TypeEleve x{}, y{};
  x.Adresse.Ville = y.Adresse.Ville = u"Nantes";
  x.Notes[pT2].Valeur = 12;
  y.Notes[pT2].Valeur = 15;
  EXPECT_GT(comparateur->ComparerArticles(&x, &y, 0), 0);
  EXPECT_EQ(Noms(comparateur->CompareContenus_(&x, &y)), (std::vector<Chaine>{u"Notes[pT2].Valeur"}));
}

TEST(ComparateurChamps, ErreursDeCreation) {
  const TInfosChamps* infos = InfosEleve().get();
  struct Cas {
    std::vector<Chaine> champs;
    const TInfosChamps* infos;
    const char16_t* message;
  };
  const Cas cas[] = {
      {{u"A", u"Inconnu"}, infos,
       u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : "},
      {{u"!Inconnu"}, infos,
       u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : "},
      {{u""}, infos,
       u"Erreur lors de la création de l'index : Champ \"\" inexistant ou infos RTTI non renseignées ! : "},
      {{u"!"}, infos,
       u"Erreur lors de la création de l'index : Champ \"\" inexistant ou infos RTTI non renseignées ! : "},
      {{u"A"}, nullptr,
       u"Erreur lors de la création de l'index : Champ \"A\" inexistant ou infos RTTI non renseignées ! : "},
      {{u"Grande"}, infos, u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Grande\""},
      {{u"A", u"!Adresse"}, infos,
       u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Adresse\""},
      {{u"SansType"}, infos,
       u"Erreur lors de la création de l'index : par de comparateur pour le champ \"SansType\""},
  };
  for (const auto& c : cas) {
    try {
      TComparateurChamps::CreerDepuisChamps(c.champs, c.infos);
      ADD_FAILURE() << VersUtf8(c.message);
    } catch (const EExceptionErreurCreationIndex& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(ComparateurChamps, CreerDepuisInfosChamps) {
  const TInfosChamps& infos = *InfosEleve();
  const auto comparateur = TComparateurChamps::CreerDepuisInfosChamps(
      {infos.GetInfoChamp(u"A"), nullptr, infos.GetInfoChamp(u"Adresse"), infos.GetInfoChamp(u"Nom")});
  EXPECT_EQ(comparateur->ToString(), u"[A, (nil), Adresse, Nom]");
  EXPECT_EQ(Noms(comparateur->GetChamps()), (std::vector<Chaine>{u"A", u"(nil)", u"Adresse", u"Nom"}));
  TypeEleve x = EleveExemple(), y = EleveExemple();
  y.Nom = u"DUPRÉ";
  EXPECT_TRUE(comparateur->CompareContenusGaranti_(&x, &y).empty());
  y.A = 1;
  y.Nom = u"Martin";
  EXPECT_EQ(Noms(comparateur->CompareContenusGaranti_(&x, &y)), (std::vector<Chaine>{u"A", u"Nom"}));
  // Usable as an index comparison over its leading fields.
  EXPECT_GT(comparateur->ComparerArticles(&x, &y, 1), 0);
  EXPECT_EQ(TComparateurChamps::CreerDepuisInfosChamps({})->ToString(), u"[]");
}

TEST(ComparateurChamps, ListesDeChamps) {
  const TInfosChamps& infos = *InfosEleve();
  TInfoChamp* a = infos.GetInfoChamp(u"A");
  TInfoChamp* b = infos.GetInfoChamp(u"B");
  TInfoChamp* nom = infos.GetInfoChamp(u"Nom");
  const auto index = TComparateurChamps::CreerDepuisChamps({u"Nom", u"!A"}, &infos);
  EXPECT_TRUE(EstChampDansListe(a, index->GetChamps()));
  EXPECT_FALSE(EstChampDansListe(b, index->GetChamps()));
  EXPECT_FALSE(EstChampDansListe(a, {}));
  EXPECT_TRUE(ContientUnDesChamps({b, nom}, index->GetChamps()));
  EXPECT_FALSE(ContientUnDesChamps({b}, index->GetChamps()));
  EXPECT_FALSE(ContientUnDesChamps({}, index->GetChamps()));
  // Whether a change of a row touches the index.
  TypeEleve x = EleveExemple(), y = EleveExemple();
  y.B = 1;
  EXPECT_FALSE(ContientUnDesChamps(infos.CompareContenus(&x, &y), index->GetChamps()));
  y.A = 1;
  EXPECT_TRUE(ContientUnDesChamps(infos.CompareContenus(&x, &y), index->GetChamps()));
}

}  // namespace

namespace {
struct TypeCompte {
  int32_t Numero;
  TypeMotDePasseCrypte MotDePasse;
};
MK_TYPEINFO_RECORD(TypeCompte, MK_CHAMP(TypeCompte, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeCompte, MotDePasse, &TypeInfo_TypeMotDePasseCrypte));
}  // namespace

// A dump of every field, inner parts included, never shows a credential's
// stored bytes: the parts of a value with its own text form use that form.
TEST(InfosChamps, CredentialMasqueDansLesParties) {
  TypeCompte compte{};
  compte.Numero = 7;
  compte.MotDePasse.SetMotDePasse(u"secret");
  const auto infos = TInfosChamps::CreerDepuisTypeInfo(&TypeInfo_TypeCompte);
  const std::vector<Chaine> textes = infos->StrContenu(&compte, true);
  ASSERT_GE(textes.size(), 3u);
  for (const Chaine& texte : textes) {
    if (texte.find(u"MotDePasse") == Chaine::npos) continue;
    EXPECT_NE(texte.find(u"********"), Chaine::npos) << VersUtf8(texte);
  }
  const Chaine hexa = compte.MotDePasse.EnHexa();
  for (const Chaine& texte : textes) EXPECT_EQ(texte.find(hexa.substr(0, 8)), Chaine::npos);
}

}  // namespace InfosChampsTest
