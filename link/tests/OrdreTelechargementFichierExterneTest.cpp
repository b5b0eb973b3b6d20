#include <gtest/gtest.h>

#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/tests/FichiersExternesEssai.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"

namespace OrdreTelechargementFichierExterneTest {

// The reply form's common part: ResultatTraiter, nil (datacore/format-ordres.md).
std::string ResultatNil() {
  return "00"
         "0F000000526573756C74617454726169746572"
         "00"
         "00000000"
         "030000004E494C";
}

std::string Hex(TMemoryStream& AFlux) {
  static const char* chiffres = "0123456789ABCDEF";
  std::string texte;
  const auto* octets = static_cast<const uint8_t*>(AFlux.Memory());
  for (int64_t i = 0; i < AFlux.GetSize(); ++i) {
    texte += chiffres[octets[i] >> 4];
    texte += chiffres[octets[i] & 15];
  }
  return texte;
}

TEST(OrdreTelechargementFichierExterne, OctetsDeLaRequete) {
  TOrdreTelechargementFichierExterne ordre;
  ordre.RangBase = 2;
  ordre.NumeroFichierExterne = 0x0104;
  ordre.GuidSession = u"{A}";
  ordre.Position = 0x10000;
  ordre.TailleDemandee = 0x10000;
  TMemoryStream flux;
  TBinaryFormatter objet(TEncoding::UTF8(), true, &flux, false, nullptr);
  IFormatter* formatter = &objet;
  ordre.SetReponseAttendue(true);
  ordre.EcrireRequete(formatter, TFSModeRequete::Classe());
  EXPECT_EQ(Hex(flux),
            "01"                  // a reply is awaited
            "02000000"            // RangBase
            "04010000"            // NumeroFichierExterne
            "030000007B417D"      // GuidSession "{A}"
            "0000010000000000"    // Position
            "0000010000000000");  // TailleDemandee

  flux.SetPosition(0);
  TOrdreTelechargementFichierExterne relu;
  relu.LireRequete(formatter, TFSModeRequete::Classe());
  EXPECT_EQ(relu.RangBase, 2u);
  EXPECT_EQ(relu.NumeroFichierExterne, 0x0104u);
  EXPECT_EQ(relu.GuidSession, u"{A}");
  EXPECT_EQ(relu.Position, 0x10000);
  EXPECT_EQ(relu.TailleDemandee, 0x10000);
}

TEST(OrdreTelechargementFichierExterne, OctetsDeLaReponse) {
  TOrdreTelechargementFichierExterne ordre;
  ordre.RangBase = 1;
  ordre.NumeroFichierExterne = 9;
  ordre.GuidSession = u"é";
  ordre.Donnees->Write("ab", 2);
  ordre.CompteRendu = CRFEX_FichierDesynchroniseBase;
  TMemoryStream flux;
  TBinaryFormatter objet(TEncoding::UTF8(), true, &flux, false, nullptr);
  IFormatter* formatter = &objet;
  ordre.EcrireReponse(formatter, TFSModeReponse::Classe());
  EXPECT_EQ(Hex(flux),
            ResultatNil() +  // ResultatTraiter
            "01000000"      // RangBase
            "09000000"      // NumeroFichierExterne
            "02000000C3A9"  // GuidSession
            "020000006162"  // Donnees
            "04000000");    // CompteRendu

  flux.SetPosition(0);
  TOrdreTelechargementFichierExterne relu;
  relu.LireReponse(formatter, TFSModeReponse::Classe());
  EXPECT_EQ(relu.GuidSession, u"é");
  EXPECT_EQ(relu.Donnees->GetSize(), 2);
  EXPECT_EQ(relu.Donnees->GetPosition(), 0);
  EXPECT_EQ(relu.CompteRendu, CRFEX_FichierDesynchroniseBase);
}

TEST(OrdreTelechargementFichierExterne, ReponseVideEtCompteRenduInconnu) {
  TMemoryStream flux;
  TBinaryFormatter objet(TEncoding::UTF8(), true, &flux, false, nullptr);
  IFormatter* formatter = &objet;
  // An empty piece is its size alone.
  TOrdreTelechargementFichierExterne ordre;
  ordre.CompteRendu = CRFEX_ErreurSuppressionFichierPhysique;
  ordre.EcrireReponse(formatter, TFSModeReponse::Classe());
  EXPECT_EQ(Hex(flux),
            ResultatNil() +
            "000000000000000000000000"
            "00000000"
            "09000000");
  flux.SetPosition(0);
  TOrdreTelechargementFichierExterne relu;
  relu.LireReponse(formatter, TFSModeReponse::Classe());
  EXPECT_EQ(relu.Donnees->GetSize(), 0);
  EXPECT_EQ(relu.CompteRendu, CRFEX_ErreurSuppressionFichierPhysique);

  // A report no version knows is refused.
  const uint32_t inconnu = 10;
  flux.SetPosition(flux.GetSize() - 4);
  flux.Write(&inconnu, 4);
  flux.SetPosition(0);
  EXPECT_THROW(relu.LireReponse(formatter, TFSModeReponse::Classe()), EReadError);
}

TEST(OrdreTelechargementFichierExterne, EnvoiSansServeurLeveUneErreurClaire) {
  TOrdreTelechargementFichierExterne ordre;
  try {
    OrdreTelechargementFichierExterne::Envoyer(ordre);
    FAIL() << "sent without the main server's interlocutor";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Aucun interlocuteur de genre 1");
  }
}

// Sent without waiting to interlocutor 1, a reply awaited; a reply or a
// request for a rank that holds no base is refused.
TEST(OrdreTelechargementFichierExterne, EnvoiAsynchroneAuServeurEtRangInconnu) {
  TEnvoiOrdreEssai envoi;
  IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs());
  IPtr<TInterlocuteurEssai> interlocuteur(new TInterlocuteurEssai(&envoi));
  gestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(interlocuteur.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(gestionnaire.get()));
  TOrdreTelechargementFichierExterne ordre;
  ordre.RangBase = 4;
  ordre.NumeroFichierExterne = 12;
  OrdreTelechargementFichierExterne::Envoyer(ordre);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  ASSERT_EQ(envoi.Ordres.size(), 1u);
  EXPECT_EQ(envoi.Ordres[0].Interlocuteur, 1);
  EXPECT_EQ(envoi.Ordres[0].Numero, 12u);
  ASSERT_EQ(interlocuteur->FOrdresAsynchrones.size(), 1u);
  EXPECT_EQ(interlocuteur->FOrdresAsynchrones[0], u"TOrdreTelechargementFichierExterne");
  EXPECT_TRUE(ordre.AvecReponse());

  ordre.RangBase = 0x7FFFFFF0;
  IPtr<IResultat> resultat;
  EXPECT_THROW(ordre.TraiterReponse(resultat), Exception);
  EXPECT_THROW(ordre.Traiter(resultat), Exception);
}

}  // namespace OrdreTelechargementFichierExterneTest
