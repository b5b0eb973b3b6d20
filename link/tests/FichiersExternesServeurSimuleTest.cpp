// An external file of a base fetched from the simulated main server serving
// that base's files: 65,536 bytes a request, each piece coming back through
// the data client's waiting list to the cache of the base of its rank, the
// file complete and equal to the server's, its digest the row's. A request
// for a rank the server does not hold comes back as an error.
// MK_FICHIER_BASE_FLUX names another base file (the generated school base,
// its files under the folder of the same name).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/Hachage.h"
#include "foundation/Repertoire.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/I_GestionnaireCacheFichiersExternes.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/tests/AidesBaseFlux.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/communication/TableCP_FichierExterne.h"

namespace FichiersExternesServeurSimuleTest {

using AidesBaseFlux::LireOctets;
using namespace std::chrono_literals;

// The program's base: its external-file cache hands each piece of the
// current download on, and counts the replies.
class TNetBaseCacheEssai : public TNetBaseClientServeurVLM, public IGestionnaireCacheFichiersExternes {
 public:
  TNetBaseCacheEssai(IInterface* APersonnalisation, TBaseXi* ABaseXi)
      : TNetBaseClientServeurVLM(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
                                 APersonnalisation, 0, ABaseXi) {}
  void ArriveeFlux(uint32_t AIdentFichier, const Chaine& AGuidSession, TypeCompteRenduActionFichierExterne ACompteRendu,
                   TFluxSerialisable* AFlux) override {
    ++Reponses;
    DernierCompteRendu = ACompteRendu;
    if (Telechargement == nullptr || Telechargement->GetIdentFichierExterne() != AIdentFichier ||
        Telechargement->GetGuidSession() != AGuidSession || ACompteRendu != CRFEX_OK)
      return;
    Telechargement->NotificationArriveeFlux(AFlux);
  }
  void ChangerPriorite(uint32_t, uint32_t) override {}
  bool JournalActif() override { return false; }
  void AfficherJournal() override {}

  TGestionnaireTelechargementFichierExterne* Telechargement = nullptr;
  int Reponses = 0;
  TypeCompteRenduActionFichierExterne DernierCompteRendu = CRFEX_OK;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseCacheEssai, IGestionnaireCacheFichiersExternes>(this, AIID, AObj) ||
           TNetBaseClientServeurVLM::ChercherInterface(AIID, AObj);
  }
};

class TInstanciateurBaseCacheEssai : public TObjetInterfacable, public IInstanciateurBase {
 public:
  explicit TInstanciateurBaseCacheEssai(IInterface* APersonnalisation)
      : TObjetInterfacable(true), FPersonnalisation(APersonnalisation) {}
  void InstancierBase(int32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlm>(0);
    ANetBase = new TNetBaseCacheEssai(FPersonnalisation, ABaseXi);
  }
  TNetBase* GetBasePubliee() override { return nullptr; }
  void SetBasePubliee(TNetBase*) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInstanciateurBaseCacheEssai, IInstanciateurBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  IInterface* FPersonnalisation;
};

// The establishment's document of 200,000 bytes, as the generated base has it.
constexpr int32_t cTailleDocument = 200000;

class FichiersExternesServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    OrdreTelechargementFichierExterne::DeclarerOrdreTelechargementFichierExterne();
    if (const char* donne = std::getenv("MK_FICHIER_BASE_FLUX")) {
      FChemin = DepuisCheminNatif(donne);
      FRacine = FChemin.substr(0, FChemin.rfind(u'.'));
    } else {
      CreerBaseAvecDocument();
    }
    // The program works on a copy: the server holds the file open.
    FCopie = FDossier.Chemin() + u"Copie.vlm";
    AidesBaseFlux::EcrireOctets(FCopie, LireOctets(FChemin));
  }

  void TearDown() override {
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    if (liste->NetBaseAssignee(0)) {
      TNetBase* base = liste->GetNetBase(0, IPtr<IInstanciateurBase>());
      if (base->EstOperationEnCours(onb_Chargee)) base->FermerBase(false, 0, nullptr, 0);
      liste->FreeNetBase(0);
    }
  }

  // A small base of the grades product with the document (kind 7) and its
  // content where the generated base keeps it.
  void CreerBaseAvecDocument() {
    FSource.Creer(FDossier.Chemin(), 5);
    std::vector<uint8_t> contenu(cTailleDocument);
    for (size_t i = 0; i < contenu.size(); ++i) contenu[i] = static_cast<uint8_t>((i * 31 + i / 977) % 253);
    FRacine = FDossier.Chemin() + u"Base";
    const Chaine dossier = FRacine + u"/DocJointEtablissement/" +
                           UIntToStr(FSource.BaseXi->ParametresPropriete()->GetIdentificateur());
    ASSERT_TRUE(TDirectory::CreateDirectory(dossier));
    AidesBaseFlux::EcrireOctets(dossier + u"/Reglement_interieur.pdf", contenu);
    TypeFichierExterne fichier;
    FSource.BaseXi->XiFichierExterne()->InitialiserArticle(fichier);
    fichier.Genre = 7;
    fichier.CheminRelatif = u"Reglement_interieur.pdf";
    fichier.Taille = cTailleDocument;
    fichier.Checksum = Hachage::MD5EnHexa(Hachage::MD5Octets(contenu));
    FSource.BaseXi->XiFichierExterne()->Creer(fichier);
    IPtr<IResultat> erreur;
    FSource.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
    ASSERT_FALSE(erreur && erreur->EstErreur());
    FChemin = FSource.Chemin;
    // The server opens the file in its turn: this side lets it go.
    FSource.Base->FermerBase(false, 0, nullptr, 0);
    FSource.Chemin.clear();
  }

  // The program's base at rank 0, read from the copy.
  TNetBaseCacheEssai* OuvrirBaseProgramme() {
    TListeNetBases* liste = ListeNetBases::ListeNetBases();
    auto* base = static_cast<TNetBaseCacheEssai*>(liste->GetNetBase(
        0, IPtr<IInstanciateurBase>(new TInstanciateurBaseCacheEssai(FSource.Personnalisation.get()))));
    IPtr<IResultat> erreur;
    base->Ouvrir(FCopie, {GOF_LectureSeule}, erreur, nullptr, 0, 0, nullptr);
    return base;
  }

  AidesBaseFlux::TDossierEssai FDossier;
  AidesBaseFlux::TBaseFluxEssai FSource;
  Chaine FChemin, FRacine, FCopie;
  AidesBaseFlux::TLiaisonFluxEssai FLiaison;
};

TEST_F(FichiersExternesServeurSimule, DocumentRecuParBoutsEgalEtSonEmpreinte) {
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(FChemin), "--fichiers", CheminNatif(FRacine)}));
  TNetBaseCacheEssai* base = OuvrirBaseProgramme();
  ASSERT_TRUE(base->EstOperationEnCours(onb_Chargee));
  TXiFichierExterne* table = static_cast<TBaseXiVlm*>(base->GetBaseXi())->XiFichierExterne();
  uint32_t numero = 0;
  TypeFichierExterne fichier{};
  for (uint32_t n = 1; n <= static_cast<uint32_t>(table->NbArticles()) && numero == 0; ++n) {
    if (!table->ArticleExiste(n)) continue;
    table->LireArticle(n, fichier);
    if (fichier.Taille == cTailleDocument) numero = n;
  }
  ASSERT_NE(numero, 0u) << "no document of 200,000 bytes";

  TGestionnaireTelechargementFichierExterne telechargement(table, 0, nullptr);
  base->Telechargement = &telechargement;
  telechargement.CommencerTelechargement(numero, false);
  std::vector<std::string> morceaux;
  while (telechargement.GetEtat() == ET_EnAttente) {
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return telechargement.GetEtat() != ET_EnAttente; }, 20s));
    morceaux.push_back(FLiaison.Serveur.AttendreLigne("FICHIER "));
    if (telechargement.GetEtat() == ET_PretPourBoutSuivant) telechargement.TelechargerBoutSuivant();
  }
  base->Telechargement = nullptr;
  ASSERT_EQ(telechargement.GetEtat(), ET_Termine) << VersUtf8(telechargement.GetMessageErreur());
  const std::string ident = std::to_string(fichier.Ident);
  EXPECT_EQ(morceaux, (std::vector<std::string>{"FICHIER " + ident + " 0 65536 CRFEX_OK",
                                                "FICHIER " + ident + " 65536 65536 CRFEX_OK",
                                                "FICHIER " + ident + " 131072 65536 CRFEX_OK",
                                                "FICHIER " + ident + " 196608 3392 CRFEX_OK"}));
  EXPECT_EQ(base->Reponses, 4);

  TFluxSerialisable* recu = telechargement.GetStream();
  std::vector<uint8_t> octets(static_cast<size_t>(recu->GetSize()));
  recu->SetPosition(0);
  recu->Read(octets.data(), static_cast<int32_t>(octets.size()));
  const Chaine identifiant =
      UIntToStr(static_cast<TBaseXiVlm*>(base->GetBaseXi())->ParametresPropriete()->GetIdentificateur());
  const Chaine surDisque = FRacine + (fichier.Genre == 7 ? u"/DocJointEtablissement/" : u"/DocJoint/") + identifiant +
                           u"/" + fichier.CheminRelatif;
  EXPECT_EQ(octets, LireOctets(surDisque));
  EXPECT_TRUE(SameText(Hachage::MD5EnHexa(Hachage::MD5Octets(octets)), fichier.Checksum));
}

TEST_F(FichiersExternesServeurSimule, RangSansBaseChezLeServeurEstUneErreur) {
  ASSERT_TRUE(FLiaison.Connecter({"--base", CheminNatif(FChemin), "--fichiers", CheminNatif(FRacine)}));
  TOrdreTelechargementFichierExterne ordre(false);
  ordre.RangBase = 3;
  ordre.NumeroFichierExterne = 1;
  ordre.TailleDemandee = 10;
  OrdreTelechargementFichierExterne::Envoyer(ordre);
  EXPECT_EQ(FLiaison.Serveur.AttendreLigne("ERREUR ordre"), "ERREUR ordre Aucune base ouverte au rang 3");
}

}  // namespace FichiersExternesServeurSimuleTest
