#include "app/LienServeurPrincipal.h"

#include <memory>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_InformationApplication.h"
#include "http/InstanciateurBaseServeurHttp.h"
#include "link/FicheNetClient.h"
#include "link/GestionBaseUtilisateurs.h"
#include "link/GestionMessageALireClient.h"
#include "link/GestionUtilisateurConnecte.h"
#include "link/GestionnaireFichier.h"
#include "link/InformationsConnexion.h"
#include "link/InfosLiveEduClient.h"
#include "link/InstanciateursBaseUTI.h"
#include "link/Interlocuteur.h"
#include "link/MachineAEtatsServeurHttp.h"
#include "link/MkClient.h"
#include "platform/BoucleMessages.h"
#include "shell/ApplicationMorvane.h"
#include "shell/CmdLine.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ParametresServeurHttp.h"

namespace LienServeurPrincipal {

namespace {

// What the start creates and the stop frees, in the program's life.
struct TLien {
  IPtr<TMachineAEtatsServeurHttp> Machine;
  IPtr<TGestionBaseUtilisateurs> BaseUtilisateurs;
  IPtr<TFicheNetClient> Fiche;
  IPtr<TInfosLiveEduClient> InfosLiveEdu;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Journal;
};

TLien& Lien() {
  static TLien lien;
  return lien;
}

void Ajouter(std::initializer_list<TGUID> AIIDs, const IPtr<IInterface>& AObjet) {
  TSingletonDictionnaireExtensions::AjouterExtension(AIIDs, AObjet);
}

void Retirer(std::initializer_list<TGUID> AIIDs) {
  for (const TGUID& iid : AIIDs) TSingletonDictionnaireExtensions::SupprimerExtension(iid);
}

}  // namespace

void Initialiser() {
  TLien& lien = Lien();
  DeclarerMessagesALire();
  // The users base, the connected user and the messages to read.
  lien.BaseUtilisateurs = IPtr<TGestionBaseUtilisateurs>(new TGestionBaseUtilisateurs(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseUTIVLMClient(2))), Chaine()));
  Ajouter({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
          IPtr<IInterface>(lien.BaseUtilisateurs->CommeInterface()));
  lien.BaseUtilisateurs->Instancier();
  IPtr<TGestionUtilisateurConnecte> connecte(
      new TGestionUtilisateurConnecte(IPtr<IGestionBaseUtilisateurs>(lien.BaseUtilisateurs.get())));
  Ajouter({IGestionUtilisateurConnecte::IID}, IPtr<IInterface>(connecte->CommeInterface()));
  IPtr<TGestionMessageALireClient> messages(
      new TGestionMessageALireClient(IPtr<IGestionUtilisateurConnecte>(connecte.get()),
                                     IPtr<IGestionBaseUtilisateurs>(lien.BaseUtilisateurs.get())));
  Ajouter({IGestionMessageALireClient::IID}, IPtr<IInterface>(messages->CommeInterface()));
  // The connection state machine.
  lien.Machine = IPtr<TMachineAEtatsServeurHttp>(new TMachineAEtatsServeurHttp());
  lien.Machine->AfterConstruction();
  Ajouter({IMachineAEtatsServeurHttp::IID, IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID},
          IPtr<IInterface>(lien.Machine->CommeInterface()));
  // The service's connection settings and its one-shot password file.
  if (const IPtr<IPersistanceParametresApplicatif> persistance = GetExtensionTypee<IPersistanceParametresApplicatif>()) {
    IPtr<TParametresServiceNTServeurHttp> parametres(new TParametresServiceNTServeurHttp(persistance));
    Ajouter({IGestionParametresServiceNT::IID}, IPtr<IInterface>(parametres->CommeInterface()));
  }
  IPtr<TFichierMDPSPRPourServiceNT> fichier(new TFichierMDPSPRPourServiceNT());
  Ajouter({IFichierMDPSPRPourServiceNT::IID}, IPtr<IInterface>(fichier->CommeInterface()));
  // The stream transfer and the base cache are registered by the program's
  // entry (TransfertFlux, GestionCacheNetBase).
  // The published base is the server's.
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(
      IPtr<IInstanciateurBase>(static_cast<IInstanciateurBase*>(new TInstanciateurBaseServeurHttp())));
}

void Demarrer(TApplicationMorvane& AApplication) {
  TLien& lien = Lien();
  lien.Journal = std::make_unique<TJournalHttpPeriodiqueSimple>(
      u"Application", DisqueVolumeInformations::RepertoireApplication() + u"Journaux/ServeurHttp/Application/.log",
      true, true, false, 20, true);
  lien.Journal->SetActif(true);
  IPtr<TInformationsConnexion> infos(new TInformationsConnexion());
  Ajouter({IInformationsConnexion::IID}, IPtr<IInterface>(infos->CommeInterface()));
  // The client data module with its data client.
  lien.Fiche = IPtr<TFicheNetClient>(new TFicheNetClient(&AApplication.GestionnaireEvenements()));
  lien.Fiche->JournalApplication = lien.Journal.get();
  // The main server's interlocutors.
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs()) {
    for (int32_t identifiant : {1, 2, 8, 4}) {
      IPtr<TInterlocuteurServeur> interlocuteur(
          new TInterlocuteurServeur(identifiant, {IPtr<ICommuniquantReseau>(lien.Fiche->Client())}, 0,
                                    &AApplication.GestionnaireEvenements()));
      gestionnaire->AjouterInterlocuteur({identifiant},
                                         IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(interlocuteur.get())));
    }
  }
  lien.InfosLiveEdu = IPtr<TInfosLiveEduClient>(
      new TInfosLiveEduClient(&AApplication.GestionnaireEvenements(), lien.Fiche->Client()));
  Ajouter({IInfosLiveEdu::IID}, IPtr<IInterface>(lien.InfosLiveEdu->CommeInterface()));
  // The machine advances at each idle pass from now on.
  lien.Machine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(lien.Fiche.get())));
  if (TCmdLine::ParamCount() == 2) {
    infos->SetAdresse(TCmdLine::ParamStr(1));
    infos->SetPort(TCmdLine::ParamStr(2));
  }
}

void Arreter() {
  TLien& lien = Lien();
  if (lien.Machine) {
    lien.Machine->LibererDialogueMotDePasse();
    lien.Machine->Arreter();
  }
  // Closing the published base tells the main server, while the link is up.
  if (ListeNetBases::NetBaseAssignee(0)) {
    TGestionnaireFichier::FermerBaseDansInterface();
    if (lien.Fiche && lien.Fiche->Client() != nullptr && lien.Fiche->Client()->TcpActif())
      TraiterMessagesJusqua([] { return false; }, std::chrono::milliseconds(200));
  }
  // The link down while its interlocutors still listen to its events.
  if (lien.Fiche && lien.Fiche->Client() != nullptr) lien.Fiche->Client()->Desactiver(MDA_Aucun, 0, true);
  if (lien.InfosLiveEdu) lien.InfosLiveEdu->Detacher();
  Retirer({IInfosLiveEdu::IID});
  lien.InfosLiveEdu.reset();
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs()) gestionnaire->Vider();
  lien.Fiche.reset();
  Retirer({IInformationsConnexion::IID, IGestionParametresServiceNT::IID, IFichierMDPSPRPourServiceNT::IID,
           IGestionMessageALireClient::IID, IGestionUtilisateurConnecte::IID});
  if (lien.BaseUtilisateurs) lien.BaseUtilisateurs->Liberer();
  Retirer({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID, IMachineAEtatsServeurHttp::IID,
           IMachineAEtatsClientTarvik::IID, IMachineAEtatsClientMorvane::IID});
  lien.BaseUtilisateurs.reset();
  lien.Machine.reset();
  ListeNetBases::ListeNetBases()->Vider();
  ListeNetBases::ListeNetBases()->SetInstanciateurBase(IPtr<IInstanciateurBase>());
  lien.Journal.reset();
}

}  // namespace LienServeurPrincipal
