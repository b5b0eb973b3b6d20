// The window "Identification des utilisateurs": its panels per mode, what it
// gives back, and "Valider" kept open on each problem of the export
// settings, in the order they are checked; the boxes recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/MessagesAvecDelai.h"
#include "platform/Conversions.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/FicheConfigClientCas.h"
#include "ui/screens/tests/BoitesEnregistrees.h"

namespace FicheConfigClientCasTest {

namespace S = SimulationSaisie;

using BoitesEnregistrees::GMessages;

class ConfigClientCas : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRoutine = BoitesEnregistrees::Installer();
    Type_ParamAuthCas::CompleterParametres(Parametres, u"/viramel.net/cas");
    Parametres.UrlServeurCas = u"https://cas.test/cas";
    Fiche = std::make_unique<TFicheConfigClientCas>(nullptr);
  }
  void TearDown() override {
    Fiche.reset();
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    KitEssai::TEssaiFenetres::TearDown();
  }
  void Choisir(TypeModePremiereConnexionCas AMode) {
    Fiche->ComboMode()->SetItemIndex(AMode);
    Fiche->ComboModeChange();
  }

  TypeParamAuthCas Parametres;
  std::unique_ptr<TFicheConfigClientCas> Fiche;

 private:
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
};

TEST_F(ConfigClientCas, ChaqueModeMontreSonPanneau) {
  Fiche->Charger(Parametres, TypeInfoExportCasIdProduit(), u"0370001A");
  Fiche->Show();
  EXPECT_EQ(VersUtf8(Fiche->Caption()), "Identification des utilisateurs");
  EXPECT_EQ(Fiche->ComboMode()->Items().size(), 4u);
  const TypeModePremiereConnexionCas modes[] = {mpcChercherParIdentite, mpcChercherParIdProduit, mpcDoubleAuth,
                                                mpcRefuserAcces};
  for (TypeModePremiereConnexionCas mode : modes) {
    Choisir(mode);
    for (TypeModePremiereConnexionCas autre : modes)
      if (TMKSkinPanel* panneau = Fiche->PanelMode(autre))
        EXPECT_EQ(panneau->Visible(), autre == mode) << static_cast<int>(mode) << " " << static_cast<int>(autre);
  }
  EXPECT_EQ(Fiche->PanelMode(mpcDoubleAuth), nullptr);
}

TEST_F(ConfigClientCas, LesSaisiesReviennentALAppelant) {
  Parametres.FiltresCategories[pucPersonnels] = Type_ParamAuthCas::TexteEnFiltre(u"National_4;National_5");
  TypeInfoExportCasIdProduit export_;
  export_.Destinataire = DEIP_Kosmos;
  export_.CodeRapprochement = u"CODE";
  Fiche->Charger(Parametres, export_, u"0370001A");
  Fiche->Show();
  // As loaded: the subject, the default names, the categories as text.
  EXPECT_TRUE(Fiche->RbSubject()->Checked());
  EXPECT_FALSE(Fiche->EdAttributLogin()->Enabled());
  EXPECT_EQ(VersUtf8(Fiche->EdCategories(pucPersonnels)->Text()), "National_4;National_5");
  EXPECT_EQ(VersUtf8(Fiche->GroupeCategories()->Caption()),
            "Personnalisation des valeurs de l'attribut CAS \"categories\"");
  EXPECT_EQ(Fiche->ComboDestinataire()->ItemIndex(), 0);

  S::Cliquer(*Fiche->RbAttributLogin(), 5, 5);
  EXPECT_TRUE(Fiche->EdAttributLogin()->Enabled());
  Fiche->EdAttributLogin()->SetText(u"uid");
  Fiche->EdAttribut(aucCategories)->SetText(u"profils");
  EXPECT_EQ(VersUtf8(Fiche->GroupeCategories()->Caption()),
            "Personnalisation des valeurs de l'attribut CAS \"profils\"");
  Fiche->EdCategories(pucEleves)->SetText(u" Eleve ;;Eleve;Apprenti");
  Choisir(mpcChercherParIdProduit);
  Fiche->EdAttribut(aucIdProduit)->SetText(u"idENT");
  Fiche->EdNumeroEtablissement()->SetText(u"0370002B");
  Fiche->EdUrlExport()->SetText(u"https://ent.test/export");
  Fiche->CbExportAuto()->SetChecked(true);
  S::Cliquer(*Fiche->BtnValider(), 5, 5);
  EXPECT_TRUE(GMessages.empty());
  EXPECT_EQ(Fiche->ModalResult(), mrOk);

  const TypeParamAuthCas p = Fiche->Parametres();
  EXPECT_TRUE(p.UtiliserAttributLogin);
  EXPECT_EQ(VersUtf8(p.NomsAttributs[aucLogin]), "uid");
  EXPECT_EQ(VersUtf8(p.NomsAttributs[aucCategories]), "profils");
  EXPECT_EQ(VersUtf8(p.NomsAttributs[aucIdProduit]), "idENT");
  EXPECT_EQ(p.FiltresCategories[pucEleves], (std::vector<Chaine>{u"Apprenti", u"Eleve"}));
  EXPECT_EQ(p.ModePremiereConnexion, mpcChercherParIdProduit);
  // What the window does not edit is kept.
  EXPECT_EQ(VersUtf8(p.UrlServeurCas), "https://cas.test/cas");
  const TypeInfoExportCasIdProduit info = Fiche->InfoExport();
  EXPECT_TRUE(info.RechercheParIdProduit);
  EXPECT_EQ(info.Destinataire, DEIP_Kosmos);
  EXPECT_EQ(VersUtf8(info.CodeRapprochement), "CODE");
  EXPECT_EQ(VersUtf8(info.UrlExport), "https://ent.test/export");
  EXPECT_TRUE(info.ExportAutoActif);
  EXPECT_EQ(VersUtf8(Fiche->NumeroRNE()), "0370002B");
}

TEST_F(ConfigClientCas, ValiderResteOuvertSurChaqueProbleme) {
  Fiche->Charger(Parametres, TypeInfoExportCasIdProduit(), Chaine());
  Fiche->Show();
  Choisir(mpcChercherParIdProduit);
  Fiche->CbExportAuto()->SetChecked(true);
  // Each problem in turn, then mended before the next one shows.
  struct TCas {
    const char* Message;
    std::function<void()> Corriger;
  };
  const TCas cas[] = {
      {"Vous devez spécifier par qui les données exportées peuvent être déchiffrées.",
       [this] { Fiche->ComboDestinataire()->SetItemIndex(0); }},
      {"Le numéro de l'établissement ne doit pas être vide.",
       [this] { Fiche->EdNumeroEtablissement()->SetText(u"0370001A"); }},
      {"Le code de rapprochement ne doit pas être vide.", [this] { Fiche->EdCodeRapprochement()->SetText(u"C"); }},
      {"L'URL de destination ne doit pas être vide si l'export automatique est activé.",
       [this] { Fiche->EdUrlExport()->SetText(u"https://ent.test/export"); }},
  };
  for (const TCas& c : cas) {
    GMessages.clear();
    Fiche->BtnValiderClick();
    EXPECT_EQ(GMessages, std::vector<std::string>{c.Message});
    EXPECT_NE(Fiche->ModalResult(), mrOk) << c.Message;
    c.Corriger();
  }
  GMessages.clear();
  Fiche->BtnValiderClick();
  EXPECT_TRUE(GMessages.empty());
  EXPECT_EQ(Fiche->ModalResult(), mrOk);
}

TEST_F(ConfigClientCas, SansRechercheParIdentifiantRienNEstExige) {
  Fiche->Charger(Parametres, TypeInfoExportCasIdProduit(), Chaine());
  Fiche->Show();
  Choisir(mpcRefuserAcces);
  Fiche->BtnValiderClick();
  EXPECT_TRUE(GMessages.empty());
  EXPECT_EQ(Fiche->ModalResult(), mrOk);
  EXPECT_FALSE(Fiche->InfoExport().RechercheParIdProduit);
  EXPECT_EQ(Fiche->InfoExport().Destinataire, DEIP_Aucun);
}

TEST_F(ConfigClientCas, AnnulerFermeSansOK) {
  Fiche->Charger(Parametres, TypeInfoExportCasIdProduit(), Chaine());
  Fiche->Show();
  S::Cliquer(*Fiche->BtnAnnuler(), 5, 5);
  EXPECT_EQ(Fiche->ModalResult(), mrCancel);
}

}  // namespace FicheConfigClientCasTest
