// The reports of external-file actions and the result that carries one: the
// message of each code (with a detail), the error test, raising, and the
// serialised form.
#include "tables/communication/ResultatFichierExterne.h"

#include <gtest/gtest.h>

#include "foundation/BinaryFormatter.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "platform/Ressources.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace ResultatFichierExterneTest {

namespace {

TEST(ResultatFichierExterne, MessagesDesComptesRendus) {
  const struct {
    TypeCompteRenduActionFichierExterne Code;
    const char* Message;
  } kCas[] = {
      {CRFEX_OK, "Succès"},
      {CRFEX_ErreurIndetermine, "Erreur indéterminée"},
      {CRFEX_FichierInexistant, "Le fichier externe n'existe pas dans la base"},
      {CRFEX_FichierVerrouille, "Le fichier externe est utilisé par un autre processus"},
      {CRFEX_FichierDesynchroniseBase, "Le fichier physique est desynchronisé des informations de la base"},
      {CRFEX_ErreurCopieFlux, "Erreur de copie de flux"},
      {CRFEX_ArticleInexistant, "L'article n'existe pas dans la base"},
      {CRFEX_ErreurCreationRepertoire, "Erreur lors de la création des répertoires"},
      {CRFEX_ErreurRenommageFichierPhysique, "Erreur lors du renommage du fichier physique"},
      {CRFEX_ErreurSuppressionFichierPhysique, "Erreur lors de la suppression du fichier physique"},
      {static_cast<TypeCompteRenduActionFichierExterne>(10), "Erreur indéterminée"},
  };
  for (const auto& cas : kCas) {
    EXPECT_EQ(Utf8Trv(MessageCompteRenduActionFichierExterne(cas.Code)), cas.Message) << int(cas.Code);
    IPtr<IResultat> resultat(static_cast<IResultat*>(new TResultatFichierExterne(cas.Code, u"")));
    EXPECT_EQ(Utf8Trv(resultat->GetMessage()), cas.Message);
    EXPECT_EQ(resultat->EstErreur(), cas.Code != CRFEX_OK);
  }
}

// A translation source that translates everything.
bool ToutTraduire(const TResourceString&, Chaine& ATexte) {
  ATexte = u"traduit";
  return true;
}

TEST(ResultatFichierExterne, MessagesJamaisTraduits) {
  InstallerSourceTraductions(&ToutTraduire);
  const Chaine message = MessageCompteRenduActionFichierExterne(CRFEX_FichierVerrouille);
  IPtr<IResultat> resultat(static_cast<IResultat*>(new TResultatFichierExterne(CRFEX_ErreurCopieFlux, u"x")));
  const Chaine complet = resultat->GetMessage();
  InstallerSourceTraductions(nullptr);
  EXPECT_EQ(Utf8Trv(message), "Le fichier externe est utilisé par un autre processus");
  EXPECT_EQ(Utf8Trv(complet), "Erreur de copie de flux (x)");
}

TEST(ResultatFichierExterne, LeDetailSuitLeMessageEntreParentheses) {
  IPtr<IResultat> resultat(
      static_cast<IResultat*>(new TResultatFichierExterne(CRFEX_ErreurCreationRepertoire, u"/srv/école")));
  EXPECT_EQ(Utf8Trv(resultat->GetMessage()), "Erreur lors de la création des répertoires (/srv/école)");
}

TEST(ResultatFichierExterne, LeverPorteLeCodeDansLExceptionDuResultat) {
  try {
    TResultatFichierExterne::Lever(CRFEX_FichierVerrouille, u"photo.jpg");
    FAIL() << "pas d'exception";
  } catch (const EResultat& e) {
    EXPECT_EQ(Utf8Trv(e.Message()), "Le fichier externe est utilisé par un autre processus (photo.jpg)");
    TypeCompteRenduActionFichierExterne code = CRFEX_OK;
    ASSERT_TRUE(CompteRenduDeException(e, code));
    EXPECT_EQ(code, CRFEX_FichierVerrouille);
  }
  EResultat autre(u"autre");
  TypeCompteRenduActionFichierExterne code = CRFEX_OK;
  EXPECT_FALSE(CompteRenduDeException(autre, code));
}

TEST(ResultatFichierExterne, FormeSerialiseeSuivieDuCodeEtDuDetail) {
  DeclarerFormatsSerialisation();
  DeclarerResultats();
  DeclarerResultatFichierExterne();
  TMemoryStream flux;
  TBinaryFormatter formatter{TEncoding::UTF8(), true, &flux, false, nullptr};
  const IPtr<IResultat> resultat(
      static_cast<IResultat*>(new TResultatFichierExterne(CRFEX_FichierDesynchroniseBase, u"é")));
  formatter.WriteObject(static_cast<IInterface*>(resultat.get()), TFSComplet::Classe());
  EXPECT_EQ(Hex(flux), "17000000"
                       "54524553554C5441544649434849455245585445524E45"  // "TRESULTATFICHIEREXTERNE"
                       "00000000"                                      // no sub-result
                       "04000000"                                      // the code
                       "02000000" "C3A9");                             // the detail
  flux.SetPosition(0);
  IPtr<IInterface> objet;
  formatter.ReadObject(TFSComplet::Classe(), objet);
  const IPtr<IResultatFichierExterne> lu = Supports<IResultatFichierExterne>(objet);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetCompteRendu(), CRFEX_FichierDesynchroniseBase);
  EXPECT_EQ(Utf8Trv(Supports<IResultat>(objet)->GetMessage()),
            "Le fichier physique est desynchronisé des informations de la base (é)");
}

}  // namespace

}  // namespace ResultatFichierExterneTest
