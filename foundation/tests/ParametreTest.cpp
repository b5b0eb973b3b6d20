#include "foundation/Parametre.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/ParametresTypes.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ParametreTest {

namespace {

IPtr<IMetaInfo> NouvelleEntree(const Chaine& ANom) { return IPtr<IMetaInfo>(new TMetaInfo(TGUID{}, false, ANom)); }

IPtr<IMetaInfo> ClasseDuType(const IPtr<IMetaInfo>& AType) {
  IPtr<IMetaInfo> classe;
  if (const auto lien = Supports<IAvecClasseParametre>(AType)) lien->GetMetaInfoClasseParametre(classe);
  return classe;
}

// A parameter class that implements none of the value operations.
class TParametreSansValeur : public TCustomParametre {
 public:
  using TCustomParametre::TCustomParametre;
};

}  // namespace

TEST(Parametre, FormeCompleteOctetParOctet) {
  IPtr<ICustomParametre> parametre(TParametreBooleen::Create(u"SA", true));
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  formateur.WriteObject(static_cast<IInterface*>(parametre.get()), TFSComplet::Classe());
  // The class name, then the body.
  EXPECT_EQ(Hex(flux), "11000000" "54504152414D45545245424F4F4C45454E" "00" "020000005341" "00" "00000000" "01");

  TMemoryStream corps;
  TBinaryFormatter formateurCorps(TEncoding::UTF8(), true, &corps, false, nullptr);
  parametre->GetObjet()->Serialiser(&formateurCorps, TFSComplet::Classe());
  EXPECT_EQ(Hex(corps), "00" "020000005341" "00" "00000000" "01");
}

TEST(Parametre, FormeElementsValeurSeule) {
  IPtr<ICustomParametre> parametre(TParametreBooleen::Create(u"SA", true));
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  TFSElements::Classe()->Serialiser(static_cast<IInterface*>(parametre.get()), &formateur);
  EXPECT_EQ(Hex(flux), "01");

  IPtr<TParametreBooleen> relu(new TParametreBooleen(u"X", true));
  flux.SetPosition(0);
  relu->SetValeur(false);
  TFSElements::Classe()->Deserialiser(static_cast<IInterface*>(static_cast<ICustomParametre*>(relu.get())),
                                      &formateur);
  EXPECT_TRUE(relu->GetValeur());
  EXPECT_EQ(relu->GetNom(), u"X");
}

TEST(Parametre, RelectureDeLaFormeComplete) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "00" "03000000414243" "01" "07000000" "0000000000000C40");
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<TParametreReal> parametre(new TParametreReal(u"ancien", true));
  parametre->Deserialiser(&formateur, TFSComplet::Classe());
  EXPECT_EQ(parametre->GetNom(), u"ABC");
  EXPECT_TRUE(parametre->LibererValeur());
  EXPECT_EQ(parametre->Etiquette(), 7);
  EXPECT_EQ(parametre->GetValeur(), 3.5);
}

TEST(Parametre, RelectureTronqueeLeve) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, "00" "03000000414243" "01");
  TBinaryFormatter formateur(TEncoding::UTF8(), false, &flux, false, nullptr);
  IPtr<TParametreReal> parametre(new TParametreReal(u"ancien", true));
  EXPECT_THROW(parametre->Deserialiser(&formateur, TFSComplet::Classe()), EReadError);
  // Nothing of the broken form was applied.
  EXPECT_EQ(parametre->GetNom(), u"ancien");
}

TEST(Parametre, OperationsAbstraites) {
  IPtr<TParametreSansValeur> parametre(new TParametreSansValeur(u"x", true));
  TMemoryStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  EXPECT_THROW(parametre->SerialiserValeur(&formateur, TFSComplet::Classe()), EAbstractError);
  EXPECT_THROW(parametre->DeserialiserValeur(&formateur, TFSComplet::Classe()), EAbstractError);
}

TEST(Parametre, TraceDuParametre) {
  TCustomTraceur traceur;
  IPtr<TParametreCardinal> parametre(TParametreCardinal::Create(u"NS", 12));
  EXPECT_EQ(parametre->Tracer(true, &traceur), u"TParametreCardinal\r\n  CARDINAL\r\n  Valeur = 12\r\n");
  EXPECT_EQ(traceur.Indentation(), 0);
  // Through ITracable.
  const IPtr<ITracable> tracable = Supports<ITracable>(static_cast<IInterface*>(parametre->CommeInterface()));
  ASSERT_TRUE(tracable);
  EXPECT_EQ(tracable->TracerContenu(&traceur), u"CARDINAL\r\nValeur = 12\r\n");
  EXPECT_TRUE(tracable->GetTraceActive());
  tracable->SetTraceActive(false);
  EXPECT_FALSE(parametre->GetTraceActive());
  EXPECT_EQ(parametre->Tracer(true, &traceur), u"");
  EXPECT_EQ(parametre->TracerDefaut(), u"");
  EXPECT_EQ(tracable->Description(), u"");
}

TEST(Parametre, TraceParDefaut) {
  IPtr<TParametreString> parametre(TParametreString::Create(u"N", u"abc"));
  EXPECT_EQ(parametre->TracerDefaut(), u"TParametreString\r\n  STRING\r\n  Valeur = abc\r\n");
}

TEST(Parametre, MetaInformationsDeLaClasse) {
  const IPtr<IMetaInfoClasse> metaInfo = TParametreInt64::GetMetaInfoClasse();
  ASSERT_TRUE(metaInfo);
  EXPECT_EQ(metaInfo->GetNom(), u"TPARAMETREINT64");
  EXPECT_EQ(TParametreInt64::GetMetaInfoClasse(), metaInfo);

  const auto instanciateur = Supports<IInstanciateur>(metaInfo);
  ASSERT_TRUE(instanciateur);
  IPtr<IInterface> instance;
  instanciateur->InstancierInterface(instance);
  const auto parametre = Supports<ICustomParametre>(instance);
  ASSERT_TRUE(parametre);
  EXPECT_EQ(parametre->GetNom(), u"");
  EXPECT_EQ(parametre->GetObjet()->ClassType(), TParametreInt64::StaticClass());
  EXPECT_TRUE(parametre->GetObjet()->LiberationAuto());

  const auto parNom = Supports<IInstanciateurParametre>(metaInfo);
  ASSERT_TRUE(parNom);
  IPtr<ICustomParametre> nomme;
  parNom->InstancierParametre(u"VA", nomme);
  ASSERT_TRUE(nomme);
  EXPECT_EQ(nomme->GetNom(), u"VA");
  EXPECT_EQ(static_cast<TParametreInt64*>(nomme->GetObjet())->GetValeur(), 0);

  // Both ways between the class and its value type.
  const auto avecType = Supports<IAvecMetaInfoTypeDonnee>(metaInfo);
  ASSERT_TRUE(avecType);
  IPtr<IMetaInfo> type;
  avecType->GetMetaInfoTypeDonnee(type);
  EXPECT_EQ(type, TMethodesInt64::DeclarerMetaInfo());
  EXPECT_EQ(ClasseDuType(type), IPtr<IMetaInfo>(metaInfo));
}

TEST(Parametre, ObjetLieALaClasseTObject) {
  const IPtr<IMetaInfoClasse> metaInfo = TParametreObject::GetMetaInfoClasse();
  IPtr<IMetaInfo> type;
  Supports<IAvecMetaInfoTypeDonnee>(metaInfo)->GetMetaInfoTypeDonnee(type);
  IPtr<IMetaInfoClasse> classeTObject;
  TSingletonMetaInfo::GetMetaInfoClasse(TObject::StaticClass(), classeTObject);
  EXPECT_EQ(type, IPtr<IMetaInfo>(classeTObject));
}

TEST(Parametre, PremiereClasseDeclareeResteCelleDuType) {
  const IPtr<IMetaInfo> type = NouvelleEntree(u"TYPE");
  const IPtr<IMetaInfo> premiere = NouvelleEntree(u"PREMIERE");
  TCustomParametre::LierMetaInfoTypeDonnee(premiere.get(), type);
  EXPECT_EQ(ClasseDuType(type), premiere);
  {
    IPtr<IMetaInfo> seconde = NouvelleEntree(u"SECONDE");
    TCustomParametre::LierMetaInfoTypeDonnee(seconde.get(), type);
    EXPECT_EQ(ClasseDuType(type), premiere);
    IPtr<IMetaInfo> typeDeSeconde;
    Supports<IAvecMetaInfoTypeDonnee>(seconde)->GetMetaInfoTypeDonnee(typeDeSeconde);
    EXPECT_EQ(typeDeSeconde, type);
  }
  // The second class's entry is gone; the link to the first stays.
  EXPECT_EQ(ClasseDuType(type), premiere);
}

TEST(Parametre, LienInverseEffaceAvecSaClasse) {
  const IPtr<IMetaInfo> type = NouvelleEntree(u"TYPE");
  {
    IPtr<IMetaInfo> classe = NouvelleEntree(u"CLASSE");
    TCustomParametre::LierMetaInfoTypeDonnee(classe.get(), type);
    EXPECT_EQ(ClasseDuType(type), classe);
  }
  const auto lien = Supports<IAvecClasseParametre>(type);
  ASSERT_TRUE(lien);
  IPtr<IMetaInfo> classe;
  lien->GetMetaInfoClasseParametre(classe);
  EXPECT_FALSE(classe);
}

TEST(Parametre, InstanciateurParametreSeul) {
  IPtr<IInstanciateurParametre> instanciateur(
      new TInstanciateurParametre(TParametreString::StaticClass(), &TParametreString::CreerParNom));
  IPtr<ICustomParametre> parametre;
  instanciateur->InstancierParametre(u"NOM", parametre);
  ASSERT_TRUE(parametre);
  EXPECT_EQ(parametre->GetNom(), u"NOM");
  EXPECT_EQ(parametre->GetObjet()->Etiquette(), 0);
  EXPECT_FALSE(parametre->GetObjet()->LibererValeur());
}

}  // namespace ParametreTest
