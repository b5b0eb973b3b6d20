#include <gtest/gtest.h>

#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Hachage.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/tests/FichiersExternesEssai.h"
#include "platform/DateHeure.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/I_JournalEvenements.h"

namespace GestionnaireTelechargementFichierExterneTest {

class TJournalEssai : public TObjetInterfacable, public IJournalEvenements {
 public:
  TJournalEssai() : TObjetInterfacable(false) {}
  void AjouterEvenement(const Chaine& ACategorie, const Chaine& APriorite, const Chaine& ADescription,
                        const Chaine& ADetail, uint32_t) override {
    Lignes.push_back(ACategorie + u"|" + APriorite + u"|" + ADescription + u"|" + ADetail);
  }
  void AjouterCategorie(const Chaine&, const Chaine&, const Chaine&, bool, uint32_t, uint32_t) override {}
  void Afficher() override {}
  void SetNiveauActivation(const Chaine&, uint32_t) override {}
  std::vector<Chaine> Lignes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TJournalEssai, IJournalEvenements>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A test base with one external file of ATaille bytes (ident 500), the
// sending stand-in and the main server's interlocutor registered.
class Contexte {
 public:
  explicit Contexte(int64_t ATaille, bool AAvecEnvoi = true) : Base(NouvelleBaseXiTrvEssai()) {
    TypeFichierExterne fichier{};
    fichier.Ident = 500;
    fichier.Genre = 1;
    fichier.CheminRelatif = u"a.pdf";
    fichier.Taille = ATaille;
    // The pieces of the tests are zero bytes.
    const std::vector<uint8_t> zeros(static_cast<size_t>(ATaille), 0);
    fichier.Checksum = Hachage::MD5EnHexa(Hachage::MD5Octets(zeros));
    Numero = Base->XiFichierExterne()->CreerArticle(fichier);
    IPtr<IGestionnaireInterlocuteurs> gestionnaire(new TGestionnaireInterlocuteurs());
    if (AAvecEnvoi) gestionnaire->AjouterInterlocuteur({1}, IPtr<IInterlocuteur>(new TInterlocuteurEssai(&Envoi)));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       IPtr<IInterface>(gestionnaire.get()));
    FixerHorloge(46000.0);
  }
  ~Contexte() {
    LibererHorloge();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  std::unique_ptr<TBaseXiTrvEssai> Base;
  uint32_t Numero = 0;
  TEnvoiOrdreEssai Envoi;
  TJournalEssai Journal;
};

void Arrivee(TGestionnaireTelechargementFichierExterne& ATelechargement, int64_t ATaille, uint8_t AOctet = 0) {
  TMemoryStream bout;
  const std::vector<uint8_t> octets(static_cast<size_t>(ATaille), AOctet);
  if (ATaille > 0) bout.Write(octets.data(), static_cast<int32_t>(ATaille));
  ATelechargement.NotificationArriveeFlux(&bout);
}

struct CasTaille {
  int64_t Taille;
  size_t Requetes;
};

TEST(GestionnaireTelechargementFichierExterne, BoutsDe65536Octets) {
  const CasTaille cas[] = {{65536, 1}, {65537, 2}, {10, 1}};
  for (const CasTaille& c : cas) {
    Contexte contexte(c.Taille);
    TGestionnaireTelechargementFichierExterne telechargement(contexte.Base->XiFichierExterne(), 3, nullptr);
    telechargement.CommencerTelechargement(contexte.Numero, false);
    EXPECT_EQ(telechargement.GetEtat(), ET_EnAttente);
    EXPECT_EQ(telechargement.GetIdentFichierExterne(), 500u);
    EXPECT_EQ(telechargement.GetNumeroFichierExterne(), contexte.Numero);
    EXPECT_EQ(telechargement.GetGuidSession().size(), 38u);
    int64_t recu = 0;
    while (telechargement.GetEtat() != ET_Termine) {
      ASSERT_LE(contexte.Envoi.Ordres.size(), c.Requetes) << c.Taille;
      const int64_t bout = std::min<int64_t>(65536, c.Taille - recu);
      Arrivee(telechargement, bout);
      recu += bout;
      if (telechargement.GetEtat() == ET_PretPourBoutSuivant) telechargement.TelechargerBoutSuivant();
    }
    ASSERT_EQ(contexte.Envoi.Ordres.size(), c.Requetes) << c.Taille;
    const OrdreEnvoyeEssai& dernier = contexte.Envoi.Ordres.back();
    EXPECT_EQ(dernier.Interlocuteur, 1);
    EXPECT_EQ(dernier.RangBase, 3u);
    EXPECT_EQ(dernier.Numero, 500u);
    EXPECT_EQ(dernier.Guid, telechargement.GetGuidSession());
    EXPECT_EQ(dernier.Position, (static_cast<int64_t>(c.Requetes) - 1) * 65536);
    EXPECT_EQ(dernier.Taille, 65536);
    EXPECT_EQ(telechargement.GetStream()->GetSize(), c.Taille);
  }
}

TEST(GestionnaireTelechargementFichierExterne, FichierEntierEnUneRequete) {
  Contexte contexte(200000);
  TGestionnaireTelechargementFichierExterne telechargement(contexte.Base->XiFichierExterne(), 0, nullptr);
  telechargement.CommencerTelechargement(contexte.Numero, true);
  ASSERT_EQ(contexte.Envoi.Ordres.size(), 1u);
  EXPECT_EQ(contexte.Envoi.Ordres[0].Taille, 200000);
  Arrivee(telechargement, 200000);
  EXPECT_EQ(telechargement.GetEtat(), ET_Termine);
}

// Neither too many bytes nor other bytes of the right size ever finish a
// download: the driver must not store them.
TEST(GestionnaireTelechargementFichierExterne, DepassementEtEmpreinteFausseSontDesErreurs) {
  struct Cas {
    const char* Nom;
    int64_t Premier, Second;
    uint8_t Octet;
    const char16_t* Debut;
  };
  const Cas cas[] = {
      {"un octet de trop", 65536, 2, 0, u"Le fichier reçu dépasse sa taille annoncée (65538 octets au lieu de 65537)"},
      {"autres octets", 65536, 1, 7, u"L'empreinte du fichier reçu ("},
  };
  for (const Cas& c : cas) {
    Contexte contexte(65537);
    TGestionnaireTelechargementFichierExterne telechargement(contexte.Base->XiFichierExterne(), 0, &contexte.Journal);
    telechargement.CommencerTelechargement(contexte.Numero, false);
    Arrivee(telechargement, c.Premier, c.Octet);
    EXPECT_EQ(telechargement.GetEtat(), ET_PretPourBoutSuivant) << c.Nom;
    telechargement.TelechargerBoutSuivant();
    Arrivee(telechargement, c.Second, c.Octet);
    EXPECT_EQ(telechargement.GetEtat(), ET_EnErreur) << c.Nom;
    EXPECT_EQ(telechargement.GetMessageErreur().rfind(c.Debut, 0), 0u) << c.Nom;
    ASSERT_EQ(contexte.Journal.Lignes.size(), 1u) << c.Nom;
    EXPECT_EQ(contexte.Journal.Lignes[0], u"TacheDeFond|Avertissement|a.pdf|" + telechargement.GetMessageErreur());
    telechargement.Reset();
    EXPECT_TRUE(telechargement.GetMessageErreur().empty());
  }
}

TEST(GestionnaireTelechargementFichierExterne, AttenteTropLongueEtReset) {
  Contexte contexte(100);
  TGestionnaireTelechargementFichierExterne telechargement(contexte.Base->XiFichierExterne(), 0, nullptr);
  EXPECT_FALSE(telechargement.EnAttenteDepuisTropLongtemps());
  telechargement.CommencerTelechargement(contexte.Numero, false);
  FixerHorloge(46000.0 + 59.0 / 86400.0);
  EXPECT_FALSE(telechargement.EnAttenteDepuisTropLongtemps());
  FixerHorloge(46000.0 + 61.0 / 86400.0);
  EXPECT_TRUE(telechargement.EnAttenteDepuisTropLongtemps());

  Arrivee(telechargement, 40);
  EXPECT_EQ(telechargement.GetEtat(), ET_PretPourBoutSuivant);
  EXPECT_FALSE(telechargement.EnAttenteDepuisTropLongtemps());
  telechargement.Reset();
  EXPECT_EQ(telechargement.GetEtat(), ET_Aucun);
  EXPECT_EQ(telechargement.GetIdentFichierExterne(), 0u);
  EXPECT_EQ(telechargement.GetNumeroFichierExterne(), 0u);
  EXPECT_TRUE(telechargement.GetGuidSession().empty());
  EXPECT_EQ(telechargement.GetStream()->GetSize(), 0);
}

TEST(GestionnaireTelechargementFichierExterne, FichierSansLigneNeFaitRien) {
  Contexte contexte(100);
  TGestionnaireTelechargementFichierExterne telechargement(contexte.Base->XiFichierExterne(), 0, nullptr);
  telechargement.CommencerTelechargement(contexte.Numero + 1, false);
  EXPECT_EQ(telechargement.GetEtat(), ET_Aucun);
  EXPECT_TRUE(contexte.Envoi.Ordres.empty());
}

TEST(GestionnaireTelechargementFichierExterne, ExceptionALEnvoiJournalisee) {
  Contexte contexte(100, false);
  TGestionnaireTelechargementFichierExterne telechargement(contexte.Base->XiFichierExterne(), 0, &contexte.Journal);
  telechargement.CommencerTelechargement(contexte.Numero, false);
  EXPECT_EQ(telechargement.GetEtat(), ET_EnAttente);
  ASSERT_EQ(contexte.Journal.Lignes.size(), 1u);
  EXPECT_EQ(contexte.Journal.Lignes[0],
            u"TacheDeFond|Avertissement|Exception sur Ordre|Aucun interlocuteur de genre 1");
}

}  // namespace GestionnaireTelechargementFichierExterneTest
