#include "link/tests/AidesBaseFlux.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "datacore/CommandeArticle.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/CommunicationTcpClient.h"
#include "link/Interlocuteur.h"
#include "link/MkClientServeur.h"
#include "link/OrdreDeclencherException.h"
#include "link/ResultatsServices.h"
#include "link/TransfertFlux.h"
#include "link/tests/ClientReseauEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "shell/GestionnaireInterlocuteurs.h"
#include "storage/bases/DeclarationsStockage.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/communication/ResultatFichierExterne.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Ville.h"

namespace AidesBaseFlux {

TDossierEssai::TDossierEssai() {
  std::string modele = (std::filesystem::temp_directory_path() / "flux-essai-XXXXXX").string();
  if (mkdtemp(modele.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
  FChemin = DepuisCheminNatif(modele) + u"/";
}

TDossierEssai::~TDossierEssai() {
  std::error_code erreur;
  std::filesystem::remove_all(CheminNatif(), erreur);
}

std::string TDossierEssai::CheminNatif() const { return ::CheminNatif(FChemin); }

TBaseFluxEssai::TBaseFluxEssai() {
  // What the program's entry declares before any base is made.
  DeclarerAvantBase();
  // The program's information: the base's version and registrations follow
  // it.
  if (!I_InformationApplication::InformationApplication()) {
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IInformationApplication::IID, IInformationApplicationJV::IID},
        IPtr<IInformationApplication>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
    FInformationInscrite = true;
  }
  auto* personnalisation = new TPersonnalisationViraMelEssai();
  Personnalisation = IPtr<IInterface>(static_cast<IPersonnalisationNetBase*>(personnalisation));
  BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(0));
  Base = std::make_unique<TNetBaseClientServeurVLM>(0, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                    nullptr, static_cast<IPersonnalisationNetBase*>(personnalisation),
                                                    0, BaseXi.get());
}

TBaseFluxEssai::~TBaseFluxEssai() {
  if (Base && !Chemin.empty()) Base->FermerBase(false, 0, nullptr, 0);
  // The stored tables detach themselves from the tables: the base goes first.
  Base.reset();
  BaseXi.reset();
  if (FInformationInscrite) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
}

std::vector<uint8_t> TBaseFluxEssai::Creer(const Chaine& ADossier, int32_t ANombreVilles) {
  Chemin = ADossier + u"Base" + Base->GetFichierParametres()->GetExtension();
  IPtr<IResultat> erreur;
  Base->CreerBase(Chemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  auto* departements = static_cast<TXiDepartement*>(BaseXi->GetTable(TXiDepartement::StaticClass()));
  TypeDepartement departement{0, u"044", u"Loire-Atlantique"};
  const uint32_t numeroDepartement = departements->Creer(&departement);
  auto* villes = static_cast<TXiVille*>(BaseXi->GetTable(TXiVille::StaticClass()));
  for (int32_t i = 0; i < ANombreVilles; ++i) {
    TypeVille ville{0, u"Ville " + IntToStr(i), numeroDepartement, u"44" + IntToStr(100 + i % 900)};
    villes->Creer(&ville);
  }
  auto* matieres = static_cast<TXiMatiere*>(BaseXi->GetTable(TXiMatiere::StaticClass()));
  for (const char16_t* code : {u"MATHS", u"FRANC", u"HISTO"}) {
    TypeMatiere matiere;
    matieres->InitialiserArticle(&matiere);
    matiere.Code = code;
    matiere.Libelle = code;
    matieres->Creer(&matiere);
  }
  Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  EXPECT_FALSE(erreur && erreur->EstErreur());
  return LireOctets(Chemin);
}

std::vector<uint8_t> TBaseFluxEssai::AjouterVilleEtEnregistrer(const Chaine& ANom) {
  auto* villes = static_cast<TXiVille*>(BaseXi->GetTable(TXiVille::StaticClass()));
  TypeVille ville{0, ANom, 0, u"44999"};
  villes->Creer(&ville);
  IPtr<IResultat> erreur;
  Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  return LireOctets(Chemin);
}

Chaine TBaseFluxEssai::Identifiant() const { return Base->GetIdentifiant(); }

TInformationFluxEssai::TInformationFluxEssai()
    : TInformationApplication(u"Serveur", Type_ProduitMorvaneKelsa::CreerVersion({21, 3, 0, 0})) {}

TLiaisonFluxEssai::TLiaisonFluxEssai() : Gestionnaire(new TGestionnaireInterlocuteurs()) {
  DeclarerFondation();
  DeclarerOrdresReseau();
  DeclarerResultatsServices();
  DeclarerOrdreDeclencherException();
  TransfertFlux::DeclarerTransfertFlux();
  InstallerHorlogeMinuteries(&Horloge);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                     IPtr<IInterface>(Gestionnaire->CommeInterface()));
}

TLiaisonFluxEssai::~TLiaisonFluxEssai() {
  Gestionnaire->Vider();
  Interlocuteur.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceTransfertFlux::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxClient::IID);
  Client.reset();
  InstallerHorlogeMinuteries(nullptr);
}

bool TLiaisonFluxEssai::Connecter(const std::vector<std::string>& AArguments) {
  using namespace std::chrono_literals;
  auto* client = new ClientReseauEssai::TClientReseauEssai(Evenements);
  Client.reset(client);
  Interlocuteur = IPtr<IInterlocuteur>(static_cast<IInterlocuteurServeur*>(
      new TInterlocuteurServeur(1, {IPtr<ICommuniquantReseau>(client)}, 0, &Evenements)));
  Gestionnaire->AjouterInterlocuteur({1}, Interlocuteur);
  if (!Serveur.Demarrer(AArguments)) return false;
  TCommunicationTcpClient* tcp = client->CommunicationTcp();
  tcp->AdresseServeur = u"127.0.0.1";
  tcp->PortServeur = DepuisUtf8(std::to_string(Serveur.PortTcp));
  client->Activer(TMkClientServeur::cTransportTcp);
  if (!TraiterMessagesJusqua([&] { return tcp->ConnecteEnTcp(); }, 20s)) {
    ADD_FAILURE() << "no TCP connection";
    return false;
  }
  if (Serveur.AttendreLigne("CONNEXION tcp") != "CONNEXION tcp 1" || Serveur.Commande("identifier") != "OK" ||
      !TraiterMessagesJusqua([&] { return tcp->IdentConnexion == 1; }, 20s)) {
    ADD_FAILURE() << "the connection was not identified";
    return false;
  }
  tcp->SetLiaisonAuthentifiee(true);
  return true;
}

std::vector<std::string> TLiaisonFluxEssai::LignesFlux(const std::string& AFin) {
  std::vector<std::string> lignes;
  for (;;) {
    const std::string ligne = Serveur.AttendreLigne("FLUX ");
    if (ligne.empty()) break;
    lignes.push_back(ligne);
    if (ligne.rfind(AFin, 0) == 0) break;
  }
  return lignes;
}

std::vector<uint8_t> LireOctets(const Chaine& AChemin) {
  std::ifstream fichier(::CheminNatif(AChemin), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

void EcrireOctets(const Chaine& AChemin, const std::vector<uint8_t>& AOctets) {
  std::ofstream fichier(::CheminNatif(AChemin), std::ios::binary | std::ios::trunc);
  fichier.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
}

void TInstanciateurDonne::InstancierBase(int32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) {
  ABaseXi = FBase.BaseXi.get();
  ANetBase = FBase.Base.get();
}

bool TInstanciateurDonne::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurDonne, IInstanciateurBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

}  // namespace AidesBaseFlux
