#include "http/tests/PublicationServeurSimuleEssai.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "datacore/CommandeArticle.h"
#include "datacore/ListeNetBases.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "http/VlmNetBaseServeurHttp.h"
#include "link/FicheNetClient.h"
#include "link/GestionMessageALireClient.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/InvocationService.h"
#include "link/MkClient.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ParametresClient.h"
#include "link/ResultatsServices.h"
#include "link/TransfertFlux.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/ProcessusEnfant.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "shell/ApplicationMorvane.h"
#include "storage/bases/DeclarationsStockage.h"
#include "tables/communication/ResultatFichierExterne.h"

namespace PublicationServeurSimuleEssai {

using namespace std::chrono_literals;

bool TParametresServiceEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TParametresServiceEssai, IGestionParametresServiceNT>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

std::string TMachineEssai::NomEtat() const {
  return EtatCourant() ? VersUtf8(EtatCourant()->ClassName()) : std::string();
}

std::string ProgrammeVoisin(const std::string& ANom) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ANom).string();
}

TApplicationMorvane* TPublicationServeurSimule::CreerApplication() { return new TApplicationMorvane(); }

void TPublicationServeurSimule::SetUp() {
  char modele[] = "/tmp/publication-simule-XXXXXX";
  ASSERT_NE(mkdtemp(modele), nullptr);
  FDossier = modele;
  // The program's folder, whose "wwwroot" receives the mirrored files.
  std::filesystem::create_directories(FDossier + "/programme");
  DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FDossier + "/programme"));

  FApplication = CreerApplication();
  ASSERT_TRUE(TInstanceApplicationMorvane::Enregistrer(FApplication));
  if (!I_InformationApplication::InformationApplication()) {
    FInformationAjoutee = true;
    Ajouter(
        {IInformationApplication::IID, IInformationApplicationJV::IID},
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  }
  DeclarerFondation();
  DeclarerAvantBase();
  DeclarerOrdresReseau();
  DeclarerResultatsServices();
  DeclarerOrdreDeclencherException();
  DeclarerInvocationServices();
  DeclarerServicesInterfaces();
  DeclarerOrdresBaseUtilisateurs();
  DeclarerOrdresEnregistrementBase();
  DeclarerResultatsBase();
  DeclarerCommandesModification();
  DeclarerMessagesALire();
  DeclarerResultatFichierExterne();
  TransfertFlux::DeclarerTransfertFlux();
  OrdreTelechargementFichierExterne::DeclarerOrdreTelechargementFichierExterne();

  FInfos = IPtr<TInformationsConnexion>(new TInformationsConnexion());
  Ajouter({IInformationsConnexion::IID}, IPtr<IInterface>(FInfos->CommeInterface()));
  FParametres = IPtr<TParametresServiceEssai>(new TParametresServiceEssai());
  FParametres->MotDePasse.SetMotDePasse(u"Secret");
  Ajouter({IGestionParametresServiceNT::IID}, IPtr<IInterface>(FParametres->CommeInterface()));
  FMachine = IPtr<TMachineEssai>(new TMachineEssai());
  FMachine->AfterConstruction();
  FMachine->ServiceForce = 0;
  FMachine->DeuxArgumentsForces = 1;
  Ajouter({IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID},
          IPtr<IInterface>(FMachine->CommeInterface()));
  Ajouter({IGestionnaireInterlocuteurs::IID}, IPtr<IInterface>(FGestionnaire->CommeInterface()));
  FBaseUtilisateurs = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
  Ajouter({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
          IPtr<IInterface>(FBaseUtilisateurs->CommeInterface()));
  FBaseUtilisateurs->Instancier();
  FConnecte = IPtr<TGestionUtilisateurConnecte>(
      new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
  Ajouter({IGestionUtilisateurConnecte::IID}, IPtr<IInterface>(FConnecte->CommeInterface()));
  IPtr<TGestionMessageALireClient> messages(new TGestionMessageALireClient(
      IPtr<IGestionUtilisateurConnecte>(FConnecte.get()), IPtr<IGestionBaseUtilisateurs>(FBaseUtilisateurs.get())));
  Ajouter({IGestionMessageALireClient::IID}, IPtr<IInterface>(messages->CommeInterface()));

  // The server's published base, then what the test registers for it.
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseServeurHttp())));
  Enregistrer();

  FFiche = IPtr<TFicheNetClient>(new TFicheNetClient(&FEvenements));
  FFiche->DelaiMessage = 0ms;
  FFiche->EstSurDisqueDistant = [] { return false; };
  FFiche->EstLanceEnServiceNT = [] { return false; };
  FFiche->SurMessageAffiche = [this](const Chaine& ATitre, const Chaine& ATexte) {
    FMessages.push_back(VersUtf8(ATitre) + "|" + VersUtf8(ATexte));
  };
  for (int32_t identifiant : {1, 2, 8, 4}) {
    IPtr<TInterlocuteurServeur> interlocuteur(
        new TInterlocuteurServeur(identifiant, {IPtr<ICommuniquantReseau>(FFiche->Client())}, 0, &FEvenements));
    FGestionnaire->AjouterInterlocuteur(
        {identifiant}, IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(interlocuteur.get())));
  }
}

void TPublicationServeurSimule::TearDown() {
  if (!FMachine) return;
  FMachine->Arreter();
  // The link down first, while its interlocutors still listen.
  FFiche->Client()->Desactiver(MDA_Silencieux, 0, true);
  for (int32_t identifiant : {1, 2, 8, 4}) {
    IPtr<IInterlocuteur> interlocuteur;
    if (FGestionnaire->GetInterlocuteur(identifiant, interlocuteur))
      if (auto* serveur = dynamic_cast<TInterlocuteurServeur*>(interlocuteur.get()))
        if (serveur->ListeProxies()) serveur->ListeProxies()->Vider();
  }
  if (ListeNetBases::NetBaseAssignee(0)) {
    TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
    if (base->EstChargee()) base->LibererBase();
    ListeNetBases::LibererNetBase(0);
  }
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>());
  FGestionnaire->Vider();
  // No Client.cfg is left behind.
  const bool propres = ParametresClient::ParametresPropres();
  const bool sansFichier = ParametresClient::SansFichierPartage();
  ParametresClient::SetParametresPropres(false);
  ParametresClient::SetSansFichierPartage(false);
  FFiche.reset();
  ParametresClient::SetParametresPropres(propres);
  ParametresClient::SetSansFichierPartage(sansFichier);
  FBaseUtilisateurs->Liberer();
  Retirer();
  for (const TGUID& iid :
       {IGestionnaireInterlocuteurs::IID, IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID,
        IGestionUtilisateurConnecte::IID, IGestionMessageALireClient::IID, IGestionnaireTransfertFluxClient::IID,
        IServiceTransfertFlux::IID, IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID,
        IMachineAEtatsClientMorvane::IID, IInformationsConnexion::IID, IGestionParametresServiceNT::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  if (FInformationAjoutee) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  FMachine.reset();
  TInstanceApplicationMorvane::Finaliser();
  DisqueVolumeInformations::FixerRepertoireApplication(Chaine());
  std::error_code erreur;
  std::filesystem::remove_all(FDossier, erreur);
}

void TPublicationServeurSimule::Ajouter(std::initializer_list<TGUID> AIIDs, const IPtr<IInterface>& AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension(AIIDs, AObjet);
}

bool TPublicationServeurSimule::GenererBase() {
  std::filesystem::create_directories(FDossier + "/serveur");
  TProcessusEnfant generateur;
  if (!generateur.Lancer({ProgrammeVoisin("GenerateurBaseScolaire"), "--graine", "5", "--taille", "petite",
                          "--sortie", FDossier + "/serveur/base.vlm"})) {
    ADD_FAILURE() << "cannot start GenerateurBaseScolaire";
    return false;
  }
  // Its counts, the total last; then its output ends with it.
  std::string ligne, total;
  while (generateur.LireLigne(ligne, 120s))
    if (ligne.rfind("TOTAL ", 0) == 0) total = ligne;
  const int code = generateur.Terminer();
  if (total.empty() || code != 0) {
    ADD_FAILURE() << "the generator ended with " << code << " after: " << ligne;
    return false;
  }
  return true;
}

bool TPublicationServeurSimule::DemarrerServeur(const std::string& ABase) {
  if (!FServeur.Demarrer({"--base", ABase.empty() ? FDossier + "/serveur/base.vlm" : ABase, "--fichiers",
                          FDossier + "/serveur/base", "--mot-de-passe-spr", "Secret", "--version-host", "21.0.0.7"}))
    return false;
  FInfos->SetAdresse(u"127.0.0.1");
  FInfos->SetPort(DepuisUtf8(std::to_string(FServeur.PortTcp)));
  return true;
}

void TPublicationServeurSimule::Connecter() {
  FMachine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
  // Its first idle pass asks for the connection.
  bool fini = true;
  FMachine->SurIdle(fini);
  IdentifierConnexion("1");
}

bool TPublicationServeurSimule::Tourner(const std::function<bool()>& ACondition) {
  const auto fin = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < fin) {
    if (ACondition()) return true;
    bool fini = true;
    FMachine->SurIdle(fini);
    while (TraiterMessagePret()) {
    }
    ApresPassage();
    if (fini) AttendreMessage(5ms);
  }
  return false;
}

bool TPublicationServeurSimule::AllerJusqua(const std::string& ANom) {
  if (Tourner([&] { return FMachine->NomEtat() == ANom && FMachine->EtatsEnAttente().empty(); })) return true;
  ADD_FAILURE() << "still in " << FMachine->NomEtat() << ", not " << ANom;
  return false;
}

void TPublicationServeurSimule::IdentifierConnexion(const std::string& AConnexion) {
  ASSERT_EQ(FServeur.AttendreLigne("CONNEXION tcp"), "CONNEXION tcp " + AConnexion);
  ASSERT_EQ(FServeur.Commande("identifier"), "OK");
  ASSERT_EQ(FServeur.Commande("envoyerhost"), "OK");
}

TVlmNetBaseServeurHttp* TPublicationServeurSimule::Base() const {
  if (!ListeNetBases::NetBaseChargee(0)) return nullptr;
  return dynamic_cast<TVlmNetBaseServeurHttp*>(ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>()));
}

}  // namespace PublicationServeurSimuleEssai
