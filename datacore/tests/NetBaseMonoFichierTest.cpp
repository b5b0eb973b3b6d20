// The single-file base: the section header of its stored tables, the
// registrations in the one file, the settings taken from another base, and a
// whole base written to disk and read back.
#include "datacore/NetBaseMonoFichier.h"

#include <gtest/gtest.h>

#include "datacore/tests/BaseTransEssai.h"
#include "datacore/tests/NetBaseEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace NetBaseMonoFichierTest {

namespace {

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

class NetBaseMonoFichierDisque : public ::testing::Test {
 protected:
  TDossierEssai FDossier;
  TRegistreEssai FRegistre;
};

}  // namespace

TEST(NetBaseMonoFichier, EnteteDeSectionDUneTable) {
  TContexteBT c;
  TNetXiClasseBT* netXi = c.Base->NetXiClasses();
  c.BaseXi->FClasses->SetDernierIdent(17);
  netXi->SetNbArticlesAnnonces(3);
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  netXi->EcrireEntete(&formatter, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(Hex(flux.Bytes()), "1100000003000000");
  // Read back into another base.
  TContexteBT d;
  flux.SetPosition(0);
  d.Base->NetXiClasses()->LireEntete(&formatter, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d.BaseXi->FClasses->DernierIdent(), 17u);
  EXPECT_EQ(d.Base->NetXiClasses()->GetNbArticlesAnnonces(), 3u);
}

TEST(NetBaseMonoFichier, EnteteIllisible) {
  TContexteBT c;
  TBytesStream flux(std::vector<uint8_t>{0x11, 0, 0});
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  try {
    c.Base->NetXiClasses()->LireEntete(&formatter, erreur);
    ADD_FAILURE();
  } catch (const EExceptionLectureStream& e) {
    EXPECT_EQ(Message(e), "Classes : Erreur lecture entête");
  }
}

TEST(NetBaseMonoFichier, UnSeulFichier) {
  TContexteBT c;
  EXPECT_EQ(c.Base->NbFichiers(), 1);
  EXPECT_EQ(VersUtf8(c.Base->GetExtension()), ".bmf");
  EXPECT_EQ(c.Base->GetFichierCommandes(), c.Base->GetFichierParametres());
  EXPECT_EQ(c.Base->GetFichierParametres()->NbDonnees(), 2);
  EXPECT_EQ(c.Base->GetFichierParametres()->GetDonnee(0), c.Base->NetDonneeParametres());
  EXPECT_EQ(c.Base->GetFichierParametres()->GetDonnee(1), c.Base->NetXiClasses());
}

TEST(NetBaseMonoFichier, ReprendLExtensionDeLAutreBase) {
  TContexteBT c;
  TContexteBT d;
  d.Base->GetFichierParametres()->SetExtension(u".autre");
  c.Base->ReprendreReglages(d.Base);
  EXPECT_EQ(VersUtf8(c.Base->GetExtension()), ".autre");
  // Retired, the commands file is forgotten.
  c.Base->RetirerFichier(c.Base->GetFichierParametres());
  EXPECT_EQ(c.Base->GetFichierCommandes(), nullptr);
}

TEST_F(NetBaseMonoFichierDisque, BaseEcriteEtRelueEgale) {
  const Chaine chemin = FDossier.Chemin("Base.bmf");
  {
    TContexteBT c;
    IPtr<IResultat> erreur;
    c.Base->CreerBase(chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
    ASSERT_FALSE(erreur);
    c.CreerClasse(u"A", 1);
    const uint32_t b = c.CreerClasse(u"B", 2);
    c.CreerClasse(u"C", 3);
    c.BaseXi->FClasses->Supprimer(b);
    c.BaseXi->FParametres->SetNombre(12);
    c.BaseXi->FParametres->SetLibelle(u"année");
    c.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(erreur);
  }
  TContexteBT d;
  IPtr<IResultat> erreur;
  d.Base->Ouvrir(chemin, {}, erreur, nullptr, 0, 0, nullptr);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(d.Classes(), "1:A:1 3:C:3");
  // The ident counter comes back too: the next class is 4, not 3.
  EXPECT_EQ(d.BaseXi->FClasses->DernierIdent(), 3u);
  EXPECT_EQ(d.BaseXi->FParametres->FNombre, 12u);
  EXPECT_EQ(d.BaseXi->FParametres->FLibelle, u"année");
  EXPECT_EQ(d.BaseXi->FParametres->Persistance().get(),
            static_cast<IPersistanceParametresBase*>(d.Base->NetParametres()));
}

}  // namespace NetBaseMonoFichierTest
