#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/ParametresTypes.h"
#include "foundation/Resultat.h"
#include "foundation/Serializable.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace SerializableTest {

namespace {

inline constexpr TTypeInfo TypeInfo_IInterface = TypeInfoInterface<IPtr<IInterface>>(u"IInterface", IInterface::IID);
inline constexpr TTypeInfo TypeInfo_IResultat = TypeInfoInterface<IPtr<IResultat>>(u"IResultat", IResultat::IID);
inline constexpr TTypeInfo TypeInfo_TResultat = TypeInfoClasse<TResultat>(u"TResultat");
inline constexpr TChampTypeInfo TypeDuree_Champs[] = {{u"FValeur", &TypeInfo_Double, 0}};
inline constexpr TTypeInfo TypeInfo_TypeDuree = TypeInfoRecord<TypeDuree>(u"TypeDuree", TypeDuree_Champs);
inline constexpr TTypeInfo TypeInfo_TypeInconnu{.Kind = tkRecord, .Nom = u"TypeInconnu", .Taille = 4};

// An order with two fields, as the link's orders declare theirs.
class TOrdreEssai : public TSerializable {
  MK_SERIALIZABLE(TOrdreEssai, TSerializable);

 public:
  explicit TOrdreEssai(bool ALiberationAuto = false) : TSerializable(ALiberationAuto) {}
  uint32_t Numero() { return GetParametreCardinal(0); }
  void SetNumero(uint32_t AValeur) { SetParametreCardinal(0, AValeur); }
  Chaine Libelle() { return GetParametreChaine(1); }
  void SetLibelle(const Chaine& AValeur) { SetParametreChaine(1, AValeur); }
};

MK_DEFINIR_SERIALIZABLE(TOrdreEssai, TSerializable, TInfoProprietePubliee{u"Numero", &TypeInfo_Cardinal, 0},
                        TInfoProprietePubliee{u"Libelle", &TypeInfo_String, 1})

// Every kind of property, on top of its ancestor's.
class TOrdreComplet : public TOrdreEssai {
  MK_SERIALIZABLE(TOrdreComplet, TOrdreEssai);

 public:
  explicit TOrdreComplet(bool ALiberationAuto = false) : TOrdreEssai(ALiberationAuto) {}
  IPtr<IInterface> Interface() { return GetParametreInterface(2); }
  void SetInterface(const IPtr<IInterface>& AValeur) { SetParametreInterface(2, AValeur); }
};

MK_DEFINIR_SERIALIZABLE(
    TOrdreComplet, TOrdreEssai, TInfoProprietePubliee{u"Interface", &TypeInfo_IInterface, 2},
    TInfoProprietePubliee{u"Resultat", &TypeInfo_IResultat, 3}, TInfoProprietePubliee{u"Objet", &TypeInfo_TResultat, 4},
    TInfoProprietePubliee{u"Actif", &TypeInfo_Boolean, 5}, TInfoProprietePubliee{u"Rang", &TypeInfo_Integer, 6},
    TInfoProprietePubliee{u"Grand", &TypeInfo_Int64, 7}, TInfoProprietePubliee{u"Simple", &TypeInfo_Single, 8},
    TInfoProprietePubliee{u"Reel", &TypeInfo_Double, 9}, TInfoProprietePubliee{u"Date", &TypeInfo_TDateTime, 10},
    TInfoProprietePubliee{u"Duree", &TypeInfo_TypeDuree, 11})

class TOrdreAvecTrou : public TSerializable {
  MK_SERIALIZABLE(TOrdreAvecTrou, TSerializable);

 public:
  explicit TOrdreAvecTrou(bool ALiberationAuto = false) : TSerializable(ALiberationAuto) {}
};

MK_DEFINIR_SERIALIZABLE(TOrdreAvecTrou, TSerializable, TInfoProprietePubliee{u"A", &TypeInfo_Cardinal, 0},
                        TInfoProprietePubliee{u"C", &TypeInfo_Cardinal, 2})

class TOrdreTypeInconnu : public TSerializable {
  MK_SERIALIZABLE(TOrdreTypeInconnu, TSerializable);

 public:
  explicit TOrdreTypeInconnu(bool ALiberationAuto = false) : TSerializable(ALiberationAuto) {}
};

MK_DEFINIR_SERIALIZABLE(TOrdreTypeInconnu, TSerializable, TInfoProprietePubliee{u"X", &TypeInfo_TypeInconnu, 0})

class TOrdreVide : public TSerializable {
  MK_SERIALIZABLE(TOrdreVide, TSerializable);

 public:
  explicit TOrdreVide(bool ALiberationAuto = false) : TSerializable(ALiberationAuto) {}
};

MK_DEFINIR_SERIALIZABLE(TOrdreVide, TSerializable)

Chaine MessageDe(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(rien)";
}

}  // namespace

TEST(Serializable, ParametresCreesDepuisLesProprietes) {
  IPtr<TOrdreComplet> ordre(static_cast<TOrdreComplet*>(TOrdreComplet::Create(true)));
  const TTableauParametres& parametres = ordre->Parametres();
  ASSERT_EQ(parametres.Length(), 12);
  const TClass attendues[] = {
      TParametreCardinal::StaticClass(),  TParametreString::StaticClass(),   TParametreInterface::StaticClass(),
      TParametreInterface::StaticClass(), TParametreObject::StaticClass(),   TParametreBooleen::StaticClass(),
      TParametreInteger::StaticClass(),   TParametreInt64::StaticClass(),    TParametreSingle::StaticClass(),
      TParametreReal::StaticClass(),      TParametreDateTime::StaticClass(), TParametreDuree::StaticClass()};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(parametres[i]->GetObjet()->ClassType(), attendues[i]) << i;
  EXPECT_EQ(parametres[0]->GetNom(), u"Numero");
  EXPECT_EQ(parametres[11]->GetNom(), u"Duree");
}

TEST(Serializable, AccesseursTypes) {
  TOrdreComplet ordre;
  ordre.SetNumero(7);
  ordre.SetLibelle(u"libellé");
  IPtr<IInterface> interface(new TObjetInterfacable(true));
  ordre.SetInterface(interface);
  EXPECT_EQ(ordre.Numero(), 7u);
  EXPECT_EQ(ordre.Libelle(), u"libellé");
  EXPECT_EQ(ordre.Interface(), interface);
  EXPECT_THROW(ordre.GetParametreChaine(0), EInvalidCast);
  EXPECT_THROW(ordre.SetParametreCardinal(1, 3), EInvalidCast);
  EXPECT_THROW(ordre.GetParametreCardinal(12), ERangeError);
}

TEST(Serializable, FormeCompleteLesParametresSeuls) {
  IPtr<TOrdreEssai> ordre(static_cast<TOrdreEssai*>(TOrdreEssai::Create(true)));
  ordre->SetNumero(5);
  ordre->SetLibelle(u"ab");
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  ordre->Serialiser(&formateur, TFSComplet::Classe());
  EXPECT_EQ(Hex(flux),
            "00"
            "060000004E756D65726F"
            "00"
            "00000000"
            "05000000"
            "00"
            "070000004C6962656C6C65"
            "00"
            "00000000"
            "020000006162");
}

TEST(Serializable, AllerRetourCommeObjet) {
  TOrdreComplet::GetMetaInfoClasse();
  IPtr<TOrdreComplet> ordre(static_cast<TOrdreComplet*>(TOrdreComplet::Create(true)));
  ordre->SetNumero(42);
  ordre->SetLibelle(u"texte");
  static_cast<TParametreReal*>(ordre->Parametres()[9]->GetObjet())->SetValeur(2.5);
  static_cast<TParametreDuree*>(ordre->Parametres()[11]->GetObjet())->SetValeur(TypeDuree{0.25});
  static_cast<TParametreSingle*>(ordre->Parametres()[8]->GetObjet())->SetValeur(1.5f);
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  formateur.WriteObject(static_cast<IInterface*>(static_cast<IFSComplet*>(ordre.get())), TFSComplet::Classe());

  flux.SetPosition(0);
  IPtr<IInterface> lu;
  formateur.ReadObject(TFSComplet::Classe(), lu);
  auto* relu = dynamic_cast<TOrdreComplet*>(static_cast<IFSComplet*>(Supports<IFSComplet>(lu).get()));
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Numero(), 42u);
  EXPECT_EQ(relu->Libelle(), u"texte");
  EXPECT_FALSE(relu->Interface());
  EXPECT_EQ(static_cast<TParametreReal*>(relu->Parametres()[9]->GetObjet())->GetValeur(), 2.5);
  EXPECT_EQ(static_cast<TParametreDuree*>(relu->Parametres()[11]->GetObjet())->GetValeur().FValeur, 0.25);
  EXPECT_EQ(static_cast<TParametreSingle*>(relu->Parametres()[8]->GetObjet())->GetValeur(), 1.5f);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
}

TEST(Serializable, DeuxInstancesUnInstanciateur) {
  IPtr<TOrdreEssai> a(static_cast<TOrdreEssai*>(TOrdreEssai::Create(true)));
  IPtr<TOrdreEssai> b(new TOrdreEssai(true));
  const IPtr<IMetaInfoClasse> metaInfo = TOrdreEssai::GetMetaInfoClasse();
  const IPtr<IInstanciateurParametres> i1 = Supports<IInstanciateurParametres>(metaInfo);
  ASSERT_TRUE(i1);
  EXPECT_EQ(Supports<IInstanciateurParametres>(TOrdreEssai::GetMetaInfoClasse()), i1);
  EXPECT_NE(a->Parametres()[0], b->Parametres()[0]);
  a->SetNumero(1);
  b->SetNumero(2);
  EXPECT_EQ(a->Numero(), 1u);
}

TEST(Serializable, TrouDansLesNumerosRefuse) {
  const Chaine attendu = u"Les méta-informations de nom \"\" sont incomplètes ou manquantes.";
  EXPECT_EQ(MessageDe([] { delete TOrdreAvecTrou::Create(false); }), attendu);
  // The class stays refused: a second instance fails the same way.
  EXPECT_EQ(MessageDe([] { delete TOrdreAvecTrou::Create(false); }), attendu);
  EXPECT_EQ(MessageDe([] {
              TOrdreAvecTrou ordre;
              ordre.Parametres();
            }),
            attendu);
}

TEST(Serializable, TypeSansClasseDeParametreRefuse) {
  EXPECT_EQ(MessageDe([] { delete TOrdreTypeInconnu::Create(false); }),
            u"Les méta-informations de nom \"TYPEINCONNU\" sont incomplètes ou manquantes.");
}

TEST(Serializable, ClasseSansProprietes) {
  IPtr<TOrdreVide> ordre(static_cast<TOrdreVide*>(TOrdreVide::Create(true)));
  EXPECT_EQ(ordre->Parametres().Length(), 0);
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  ordre->Serialiser(&formateur, TFSComplet::Classe());
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(Serializable, Trace) {
  TOrdreEssai ordre;
  ordre.SetNumero(3);
  ordre.SetLibelle(u"x");
  TCustomTraceur traceur;
  EXPECT_EQ(ordre.Tracer(true, &traceur),
            u"TOrdreEssai\r\n  TParametreCardinal\r\n    CARDINAL\r\n    Valeur = 3\r\n"
            u"  TParametreString\r\n    STRING\r\n    Valeur = x\r\n");
  EXPECT_EQ(traceur.Indentation(), 0);
  ordre.SetTraceActive(false);
  EXPECT_EQ(ordre.Tracer(true, &traceur), u"");
  EXPECT_EQ(ordre.ToString(), u"");
}

}  // namespace SerializableTest
