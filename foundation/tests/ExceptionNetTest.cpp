#include "foundation/ExceptionNet.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

namespace ExceptionNetTest {

namespace {

TEST(ExceptionNet, FamilleDerivantDEResultat) {
  const TClass classes[] = {
      EExceptionAbandonUtilisateur::StaticClass(),      EExceptionDeserializationNetDonnee::StaticClass(),
      EExceptionLectureStream::StaticClass(),           EExceptionLectureFichier::StaticClass(),
      EExceptionFormatFichierInconnu::StaticClass(),    EExceptionFichierManquant::StaticClass(),
      EExceptionLectureCommandesSurConversion::StaticClass(), EExceptionAbandonLecture::StaticClass(),
      EExceptionSerializationNetDonnee::StaticClass(),  EExceptionEcritureFichier::StaticClass(),
      EExceptionEcritureCommande::StaticClass(),        EExceptionSerialisationArticle::StaticClass(),
      EExceptionDeserialisationArticle::StaticClass(),  EExceptionVerrouillageFichier::StaticClass(),
      EExceptionControlePostLecture::StaticClass(),     EExceptionArretServeurNecessaire::StaticClass(),
  };
  for (TClass classe : classes) {
    EXPECT_EQ(classe->Parent, EExceptionNet::StaticClass()) << VersUtf8(classe->Nom);
    std::unique_ptr<TObject> instance(classe->Creer());
    EXPECT_NE(dynamic_cast<EResultat*>(instance.get()), nullptr) << VersUtf8(classe->Nom);
  }
  EXPECT_EQ(EExceptionNet::StaticClass()->Parent, EResultat::StaticClass());
}

TEST(ExceptionNet, ArretServeurNecessaireTraverseLeLien) {
  DeclarerFormatsSerialisation();
  DeclarerResultats();
  DeclarerExceptionsSerialisables();
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  EExceptionArretServeurNecessaire exception{IPtr<IResultat>(new TErreur(u"Arrêt"))};
  formatter.WriteObject(static_cast<TObject*>(&exception), TFSComplet::Classe());
  flux.SetPosition(0);
  std::unique_ptr<TObject> lue(formatter.ReadObject(TFSComplet::Classe()));
  auto* exceptionLue = dynamic_cast<EExceptionSerialisable*>(lue.get());
  ASSERT_NE(exceptionLue, nullptr);
  try {
    exceptionLue->Relancer();
  } catch (EExceptionArretServeurNecessaire& e) {
    EXPECT_EQ(e.Message(), u"Arrêt");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->EstErreur());
  }
}

TEST(ExceptionNet, SeuleLArretServeurDemandeLArretDuProgramme) {
  EExceptionArretServeurNecessaire arret{IPtr<IResultat>(new TErreur(u"Arrêt"))};
  EExceptionEcritureFichier ecriture{IPtr<IResultat>(new TErreur(u"Écriture"))};
  void* interface = nullptr;
  EXPECT_EQ(arret.QueryInterface(IArretServeurNecessaire::IID, &interface), S_OK);
  EXPECT_NE(interface, nullptr);
  EXPECT_EQ(arret.QueryInterface(IExceptionAvecResultat::IID, &interface), S_OK);
  EXPECT_EQ(ecriture.QueryInterface(IArretServeurNecessaire::IID, &interface), E_NOINTERFACE);
  EXPECT_EQ(interface, nullptr);
}

TEST(ExceptionNet, AbandonLectureGardeSaCauseSansLaSerialiser) {
  DeclarerFormatsSerialisation();
  DeclarerResultats();
  EExceptionAbandonLecture exception(TypeCauseAbandonLecture::VersionTropAncienne,
                                     IPtr<IResultat>(new TErreur(u"Version trop ancienne")));
  exception.SetTitre(u"Titre");
  EXPECT_EQ(exception.GetCause(), TypeCauseAbandonLecture::VersionTropAncienne);
  EXPECT_EQ(exception.Message(), u"Version trop ancienne");

  // The same form as an EResultat's: the message then the result.
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  exception.Serialiser(&formatter, TFSComplet::Classe());
  TMemoryStream fluxResultat;
  TBinaryFormatter formatterResultat(TEncoding::UTF8(), true, &fluxResultat, false, nullptr);
  EResultat(exception.GetResultat()).Serialiser(&formatterResultat, TFSComplet::Classe());
  EXPECT_EQ(Hex(flux), Hex(fluxResultat));

  std::unique_ptr<EExceptionAbandonLecture> copie(dynamic_cast<EExceptionAbandonLecture*>(exception.Cloner()));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->GetCause(), TypeCauseAbandonLecture::VersionTropAncienne);
  EXPECT_EQ(copie->GetTitre(), u"Titre");
}

}  // namespace

}  // namespace ExceptionNetTest
