#include "pages/VlmUtilitaireHttpListeDEleve.h"

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "domain/VlmService.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "platform/DateHeure.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_Stage.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpListeDEleve, TConteneurHttp, nullptr)

TUtilitaireHttpListeDEleve::TUtilitaireHttpListeDEleve(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                       TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaireDivers(AUtilitaireDivers) {}

void TUtilitaireHttpListeDEleve::AjouterClasseEtGroupes(uint32_t AEleve, const IXMLNode& APere) const {
  TRequetesEleve* requetes = FBaseXiVlm->RequetesEleve();
  FXmlDonnee->FClasse->CreerNoeud(APere, u"Classe", requetes->DerniereClasseDEleveSurAnnee(AEleve), -1, u"", false,
                                  true);
  TypeEnsembleCardinal groupes;
  requetes->GroupesDEleveSurAnnee(AEleve, 0, groupes);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    FXmlDonnee->FGroupe->CreerNoeud(APere, u"Groupe", groupes.Element(i), -1, u"", false, true);
}

bool TUtilitaireHttpListeDEleve::AjouterPiliers(uint32_t AEleve, const IXMLNode& APere,
                                                TypeGenreOngletInternet AOnglet) const {
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  const IXMLNode conteneur = AOnglet != 0 ? produit.CreerNoeud(APere, u"Onglet", AOnglet, u"") : APere;
  TXiRelationElevePilierDeCompetence* relations = FBaseXiVlm->XiRelationElevePilierDeCompetence();
  TXiPilierDeCompetence* piliers = FBaseXiVlm->XiPilierDeCompetence();
  TRequetesVisuCompetence* visu = FBaseXiVlm->RequetesVisuCompetence();
  TypeRelationElevePilierDeCompetence cle{};
  cle.NumeroEleve = AEleve;
  TDynArray<uint32_t> numeros;
  relations->FIndexElevePilierPalierService->GetNumerosEgaux(cle, 1, numeros);
  bool avecPilier = false;
  for (const uint32_t numero : numeros) {
    TypeRelationElevePilierDeCompetence relation;
    if (!relations->TryLireArticle(numero, relation)) continue;
    avecPilier = true;
    const uint32_t pilier = relation.NumeroPilierDeCompetence;
    const uint32_t service = relation.NumeroService;
    // One node per pillar and service: the levels of a pillar gather under
    // it.
    IXMLNode noeudPilier;
    for (const IXMLNode& enfant : conteneur.Enfants()) {
      if (enfant.NomNoeud() != u"Pilier" ||
          XmlLecture::Article(*FXmlDonnee->FPilierDeCompetence, enfant, u"").value_or(0) != pilier)
        continue;
      const IXMLNode noeudService = FXmlDonnee->FService->GetCategorie(enfant, u"Service");
      const bool memeService =
          service == 0
              ? !noeudService
              : noeudService && XmlLecture::Article(*FXmlDonnee->FService, noeudService, u"").value_or(0) == service;
      if (memeService) {
        noeudPilier = enfant;
        break;
      }
    }
    if (!noeudPilier) {
      Chaine libelle = visu->LibellePilierSelonPalier(pilier, relation.NumeroPalier);
      if (service != 0) libelle += u" - " + TService::StrLibelleMatiere(service);
      noeudPilier = FXmlDonnee->FPilierDeCompetence->CreerNoeud(conteneur, u"Pilier", pilier, -1, libelle, true, true);
      if (service != 0) FXmlDonnee->FService->CreerNoeud(noeudPilier, u"Service", service, -1, u"", false, true);
    }
    FXmlDonnee->FPalier->CreerNoeud(noeudPilier, u"Palier", relation.NumeroPalier, -1,
                                    visu->LibellePalier(relation.NumeroPalier, piliers->EstPilierLVE(pilier)), false,
                                    true);
  }
  return avecPilier;
}

void TUtilitaireHttpListeDEleve::AjouterEmailProfesseur(const IXMLNode& APere, uint32_t AMatiere, uint32_t AProfesseur,
                                                        uint32_t AClasse) const {
  VlmUtilitaireHttpListe::AjouterNoeudEmailProfesseur(FBaseXiVlm, FXmlDonnee, APere, AMatiere, AProfesseur, AClasse,
                                                      true, 0);
}

void TUtilitaireHttpListeDEleve::AjouterListeEmailsProfesseurs(
    const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t eleve = AParametres.NumeroMembre;
  TypeEleve ligne;
  if (eleve == 0 || !FBaseXiVlm->XiEleve()->TryLireArticle(eleve, ligne)) return;
  TRequetesEleve* requetes = FBaseXiVlm->RequetesEleve();
  const uint32_t classe = requetes->DerniereClasseDEleveSurAnnee(eleve);
  const TDateTime aujourdhui = FBaseXiVlm->ParametresAnnee()->BornerDate(0);
  TXiService* services = FBaseXiVlm->XiService();
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();
  const IXMLNode pere = AParametres.Noeud;
  if (classe != 0) {
    const TypeListeCardinal numeros = services->NumerosServicesDeClasse(classe, true);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeService service;
      if (!services->TryLireArticle(numeros.Element(i), service)) continue;
      if (service.NumeroGroupe != 0 && !requetes->EleveDansGroupeALaDate(eleve, service.NumeroGroupe, aujourdhui))
        continue;
      AjouterEmailProfesseur(pere, VlmUtilitaireHttpListe::MatiereDeService(FBaseXiVlm, service),
                             service.NumeroProfesseur, classe);
    }
    VlmUtilitaireHttpListe::AjouterEmailsProfesseursDeCours(FBaseXiVlm, FXmlDonnee, pere,
                                                            liens->NumerosCoursDeClasse(classe), classe, true, 0);
  }
  TypeEnsembleCardinal groupes;
  requetes->GroupesDEleve(eleve, 0, aujourdhui, aujourdhui, groupes);
  for (int32_t i = 0; i < groupes.Count(); ++i)
    VlmUtilitaireHttpListe::AjouterEmailsProfesseursDeCours(
        FBaseXiVlm, FXmlDonnee, pere, liens->NumerosCoursDeGroupe(groupes.Element(i)), 0, true, 0);
}

void TUtilitaireHttpListeDEleve::AjouterStages(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres) const {
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, ANoeudParametres, u"Eleve").value_or(0);
  TypeListeCardinal stages;
  if (eleve != 0)
    for (const uint32_t stage : FBaseXiVlm->XiStage()->NumerosStagesDEleve(eleve)) stages.Ajouter(stage);
  VlmUtilitaireHttpListe::AjouterListeStages(FBaseXiVlm, FXmlDonnee, ANoeudReponse, stages);
}
