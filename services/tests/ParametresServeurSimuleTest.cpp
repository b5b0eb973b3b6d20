// The settings services on the real path: the simulated main server serves
// a generated base with the program's local services, the client's copy
// calls them through the published base's proxies. Every settings service
// is announced to client kind 8; a half-day freed there changes the grid and
// deletes its courses there, and the block's operation ("MP") comes back
// with the deletions before the reply; a refused identity export and bytes
// that are no bitmap sent as a signature are refused there with their
// message, nothing changes and no operation comes back.
// Afterwards both copies agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "datacore/NetParametresBase.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Bitmap.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_ParametresAbsence.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/interfaces/ServiceTrv_ParametresBrevet.h"
#include "services/interfaces/ServiceTrv_ParametresCalculateur.h"
#include "services/interfaces/ServiceTrv_ParametresContact.h"
#include "services/interfaces/ServiceTrv_ParametresDEP.h"
#include "services/interfaces/ServiceTrv_ParametresExportNotanet.h"
#include "services/interfaces/ServiceTrv_ParametresGEP.h"
#include "services/interfaces/ServiceTrv_ParametresGrille.h"
#include "services/interfaces/ServiceTrv_ParametresIdentite.h"
#include "services/interfaces/ServiceTrv_ParametresImpression.h"
#include "services/interfaces/ServiceTrv_ParametresLibelle.h"
#include "services/interfaces/ServiceTrv_ParametresNotation.h"
#include "services/interfaces/ServiceTrv_ParametresPrevisionnels.h"
#include "services/interfaces/ServiceTrv_ParametresPropriete.h"
#include "services/interfaces/ServiceTrv_ParametresRessources.h"
#include "services/interfaces/ServiceTrv_ParametresStatistiques.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Identite.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace ParametresServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using ResultatsServicesEssai::MessageDe;

class ParametresServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  // The name under which the base stores the block (that of its "MP").
  std::string NomBloc(const TParametresBase* ABloc) const {
    auto* donnee =
        dynamic_cast<TNetDonneeParametresBase*>(FCopies.NetBase->GetNetDonneeParNom(cNomNetDonneeParametresBase));
    if (donnee == nullptr) return {};
    for (int32_t i = 0; i < donnee->GetDictionnaire()->Nombre(); ++i) {
      TNetParametresBase* stockage = donnee->GetDictionnaire()->GetParametreParRang(i);
      if (stockage->GetParametres() == ABloc) return VersUtf8(stockage->GetNom());
    }
    return {};
  }
  // The commands of the notification lines of one kind ("MP" for the
  // parameter blocks, "MA" for the rows), as "MP:<block>:<operation>" or
  // "MA:<table>:<change>:<ident>", in order.
  static std::vector<std::string> Commandes(const std::vector<std::string>& ALignes, const std::string& AGenre) {
    std::vector<std::string> commandes;
    const std::string motif = " " + AGenre + ":";
    for (const std::string& ligne : Debutant(ALignes, "NOTIFICATION ")) {
      for (size_t p = ligne.find(motif); p != std::string::npos; p = ligne.find(motif, p + 1)) {
        const size_t fin = ligne.find(' ', p + 1);
        commandes.push_back(ligne.substr(p + 1, fin == std::string::npos ? std::string::npos : fin - p - 1));
      }
    }
    return commandes;
  }
  static std::vector<std::string> OperationsNotifiees(const std::vector<std::string>& ALignes) {
    return Commandes(ALignes, "MP");
  }
  // The stored name of the table.
  std::string NomTable(const TXi* ATable) const {
    for (int32_t i = 0; i < FCopies.NetBase->NbNetXi(); ++i)
      if (FCopies.NetBase->GetNetXi(i)->GetXi() == ATable) return VersUtf8(FCopies.NetBase->GetNetXi(i)->GetNom());
    return {};
  }
};

TEST_F(ParametresServeurSimule, LesServicesAnnoncesAuClientDeGenre8) {
  for (const TGUID& guid :
       {IServiceParametresAbsence::IID, IServiceParametresBrevet::IID, IServiceParametresCalculateur::IID,
        IServiceParametresContact::IID, IServiceParametresDEP::IID, IServiceParametresExportNotanet::IID,
        IServiceParametresGEP::IID, IServiceParametresIdentite::IID, IServiceParametresImpression::IID,
        IServiceParametresLibelle::IID, IServiceParametresNotation::IID, IServiceParametresPrevisionnel::IID,
        IServiceParametresPropriete::IID, IServiceParametresRessources::IID, IServiceParametresStatistiques::IID}) {
    ASSERT_TRUE(FListe->ProxyRecense(guid)) << VersUtf8(GUIDToString(guid));
    const IPtr<IProxyServiceInvocable> proxy = InterfaceComme<IProxyServiceInvocable>(FListe->Proxy(guid));
    IPtr<IInterface> implementation;
    proxy->GetImplementation(implementation);
    EXPECT_FALSE(implementation) << VersUtf8(GUIDToString(guid));
  }
}

TEST_F(ParametresServeurSimule, OctetsQuiNeSontPasUneImageRefusesParLeServeur) {
  const IPtr<IServiceParametresIdentite> service = ServicesInvocables::Service<IServiceParametresIdentite>(FListe);
  const TParametresIdentite& bloc = *FBase->ParametresIdentite();
  TBitmap avant;
  avant.Assign(bloc.GetBitmapSignature());
  LignesServeur();

  // Text instead of a picture: refused there, its message back whole, no
  // change sent, the picture kept.
  auto texte = std::make_unique<TFluxSerialisable>();
  const char octets[] = "ceci n'est pas une image";
  texte->WriteBuffer(octets, sizeof octets);
  EXPECT_EQ(VersUtf8(MessageDe([&] { service->ModifierBitmapSignature(texte.get()); })), "Image bitmap invalide");
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceParametresIdentite.ModifierBitmapSignature"});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION").size(), 0u) << ::testing::PrintToString(lignes);
  EXPECT_TRUE(bloc.GetBitmapSignature().Egale(avant));
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The grid's free half-day: the first course of the copy whose open day
// has that half-day not free yet; the courses that meet the half-day are
// deleted there and their deletions come back with the grid's operation.
TEST_F(ParametresServeurSimule, LibererUneDemiJourneeSupprimeSesCoursSurLeServeur) {
  const TParametresGrille& grille = *FBase->ParametresGrille();
  TXiCours& cours = *FBase->XiCours();
  const uint32_t places = grille.GetPlacesParJour();
  const uint32_t coupure = grille.GetPlaceDemiJourneeAbsence();
  ASSERT_GT(places, 0u);
  TDynArray<uint32_t> numeros;
  cours.GetNumerosArticles(numeros);
  uint32_t jour = 0;
  TypeDemiJournee demiJournee = TypeDemiJournee::Matin;
  bool trouve = false;
  for (const uint32_t numero : numeros) {
    TypeCours c;
    cours.LireArticle(numero, c);
    jour = c.Place / places;
    demiJournee = c.Place % places < coupure ? TypeDemiJournee::Matin : TypeDemiJournee::ApresMidi;
    if (jour < static_cast<uint32_t>(grille.GetNombreJoursOuvres()) &&
        !grille.GetJoursLibres()[static_cast<size_t>(demiJournee)][jour]) {
      trouve = true;
      break;
    }
  }
  ASSERT_TRUE(trouve) << "aucun cours sur une demi-journée à libérer";
  // The courses whose span meets the half-day's places, by ident.
  const uint32_t debut = jour * places + (demiJournee == TypeDemiJournee::Matin ? 0 : coupure);
  const uint32_t fin = demiJournee == TypeDemiJournee::Matin ? jour * places + coupure : (jour + 1) * places;
  std::vector<uint32_t> touches;
  for (const uint32_t numero : numeros) {
    TypeCours c;
    cours.LireArticle(numero, c);
    if (c.Place < fin && c.Place + c.Duree > debut) touches.push_back(c.Ident);
  }
  ASSERT_FALSE(touches.empty());
  LignesServeur();

  const IPtr<IServiceParametresGrille> service = ServicesInvocables::Service<IServiceParametresGrille>(FListe);
  service->ModifierJoursLibres(demiJournee, jour, true);
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE ").front(), "SERVICE IServiceParametresGrille.ModifierJoursLibres");
  EXPECT_EQ(
      OperationsNotifiees(lignes),
      std::vector<std::string>{"MP:" + NomBloc(&grille) + ":" + std::to_string(TParametresGrille::cOperationJourLibre)})
      << ::testing::PrintToString(lignes);
  // Every course met, and only those, deleted there and here; the
  // deletion of their resource links touches them first, no other course.
  const std::string prefixe = "MA:" + NomTable(&cours) + ":";
  std::vector<std::string> suppressions;
  for (const std::string& commande : Commandes(lignes, "MA")) {
    if (commande.rfind(prefixe, 0) != 0) continue;
    const uint32_t ident = static_cast<uint32_t>(std::stoul(commande.substr(commande.rfind(':') + 1)));
    EXPECT_NE(std::find(touches.begin(), touches.end(), ident), touches.end()) << commande;
    if (commande.rfind(prefixe + std::to_string(GMA_Suppression) + ":", 0) == 0) suppressions.push_back(commande);
  }
  std::vector<std::string> attendues;
  for (const uint32_t ident : touches) {
    attendues.push_back(prefixe + std::to_string(GMA_Suppression) + ":" + std::to_string(ident));
    EXPECT_EQ(cours.GetNumeroDIdent(ident), 0u) << ident;
  }
  EXPECT_EQ(suppressions, attendues);
  // The client's grid replayed the operation.
  EXPECT_TRUE(grille.GetJoursLibres()[static_cast<size_t>(demiJournee)][jour]);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// The weeks of each place frequency changed through the published base's
// list: changed there, the year block's operation comes back alone and the
// client's block replays it.
TEST_F(ParametresServeurSimule, SemainesDesFrequencesChangeesSurLeServeur) {
  const IPtr<IServiceParametresAnnee> service = ServicesInvocables::Service<IServiceParametresAnnee>(FListe);
  const TParametresAnnee& annee = *FBase->ParametresAnnee();
  for (const TypeFrequencePlace frequence :
       {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2}) {
    SCOPED_TRACE(static_cast<int>(frequence));
    // The frequency's weeks but its first one.
    const TypeDomaine avant = annee.GetDomaineFrequence(frequence);
    ASSERT_NE(avant.PremiereSemaine(), 0u);
    TypeDomaine premiere;
    premiere.Inclure(static_cast<uint8_t>(avant.PremiereSemaine()));
    const TypeDomaine nouveau = avant - premiere;
    LignesServeur();
    EXPECT_EQ(MessageDe([&] { service->ModifierDomainesFrequences(frequence, nouveau, true); }),
              u"(aucune exception)");
    const std::vector<std::string> lignes = LignesServeur();
    EXPECT_EQ(Debutant(lignes, "SERVICE "),
              std::vector<std::string>{"SERVICE IServiceParametresAnnee.ModifierDomainesFrequences"});
    EXPECT_EQ(OperationsNotifiees(lignes), std::vector<std::string>{"MP:" + NomBloc(&annee) + ":" +
                                                                    std::to_string(TParametresAnnee::cOperationDomaineFrequence)})
        << ::testing::PrintToString(lignes);
    EXPECT_EQ(annee.GetDomaineFrequence(frequence), nouveau);
  }
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

// An identity export searched by product ident without saying who may read
// it: refused there with its message, the block unchanged, no operation.
TEST_F(ParametresServeurSimule, UnExportDIdentitesRefuseRevientAvecSonMessage) {
  const IPtr<IServiceParametresTachesAuto> service = ServicesInvocables::Service<IServiceParametresTachesAuto>(FListe);
  const TParametresTachesAuto& bloc = *FBase->ParametresTachesAuto();
  const TypeInfoExportCasIdProduit avant = bloc.GetInfoExportCasIdProduit();
  LignesServeur();
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = true;
  info.Destinataire = DEIP_Aucun;
  info.CodeRapprochement = u"RNE";
  info.UrlExport = u"https://exemple.fr/export";
  EXPECT_EQ(VersUtf8(MessageDe([&] { service->ModifierInfoExportCasIdProduit(info); })),
            "Vous devez spécifier par qui les données exportées peuvent être déchiffrées.");
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            std::vector<std::string>{"SERVICE IServiceParametresTachesAuto.ModifierInfoExportCasIdProduit"});
  EXPECT_TRUE(OperationsNotifiees(lignes).empty()) << ::testing::PrintToString(lignes);
  EXPECT_EQ(static_cast<bool>(bloc.GetInfoExportCasIdProduit().RechercheParIdProduit),
            static_cast<bool>(avant.RechercheParIdProduit));
  EXPECT_EQ(bloc.GetInfoExportCasIdProduit().CodeRapprochement, avant.CodeRapprochement);
  EXPECT_EQ(ComparerCopies(), std::vector<std::string>{"COMPARAISON egales"});
}

}  // namespace ParametresServeurSimuleTest
