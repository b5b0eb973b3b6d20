#include "pages/VlmRequeteHttpEquipePedagogique.h"

#include "base/BaseXiVlm.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "foundation/TypeEnsemble.h"
#include "queries/RequetesVisu_Individu.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "web/VlmXmlDonnee.h"

MK_DEFINIR_CLASSE(TRequeteHttpEquipePedagogique, TRequeteHttpConsultation, nullptr)

IXMLNode TRequeteHttpEquipePedagogique::AjouterService(const IXMLNode& APere, uint32_t AService,
                                                       ChaineVue ALibelle) const {
  // Without duplicate: a subject service met through two of its
  // sub-services is written once.
  const IXMLNode noeud = FXmlDonnee->FService->CreerNoeud(APere, u"Service", AService, -1, ALibelle, true, false);
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  if (!utilitaire.Existe(noeud, u"VolumeHoraire"))
    utilitaire.CreerString(noeud, u"VolumeHoraire", TService::StrVolumeHoraire(AService));
  return noeud;
}

void TRequeteHttpEquipePedagogique::Traiter(TypeParametresHttpConsultation& AParametres) {
  uint32_t eleve = 0;
  FXmlDonnee->FEleve->GetNumeroNoeud(eleve, AParametres.NoeudParametres, u"Eleve");
  if (eleve == 0 || !FBaseXiVlm->XiEleve()->ArticleExiste(eleve)) return;

  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  TXiRelationRessourceEleve* appartenances = FBaseXiVlm->XiRelationRessourceEleve();
  const TypeEnsembleCardinal classes = appartenances->GetRessourcesDEleveSurPeriode(
      TypeGenreRessource::Classe, eleve, annee.GetPremiereDate(), annee.GetDerniereDate());
  const TypeEnsembleCardinal groupes = appartenances->GetRessourcesDEleveSurPeriode(
      TypeGenreRessource::Groupe, eleve, annee.GetPremiereDate(), annee.GetDerniereDate());
  TypeEnsembleCardinal equipe;
  FBaseXiVlm->RequetesEquipePedagogique()->EquipeDEleve(eleve, annee.GetDomaineAnnee(), false, false, 0, nullptr,
                                                         equipe);

  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiService* services = FBaseXiVlm->XiService();
  const auto concerneEleve = [&](const TypeService& AService) {
    if (AService.NumeroClasse != 0 && AService.NumeroGroupe == 0) return classes.Contient(AService.NumeroClasse);
    if (AService.NumeroGroupe != 0 && AService.NumeroClasse == 0) return groupes.Contient(AService.NumeroGroupe);
    return false;
  };
  for (int32_t i = 0; i < equipe.Count(); ++i) {
    const uint32_t numero = equipe.Element(i);
    TypeProfesseur professeur;
    if (!FBaseXiVlm->XiProfesseur()->TryLireArticle(numero, professeur)) continue;
    const IXMLNode noeud = FXmlDonnee->FProfesseur->CreerNoeud(
        AParametres.Noeud, u"Professeur", numero, -1,
        FBaseXiVlm->RequetesVisuProfesseur()->NomProfesseurDeNumero(numero, MNP_Civ_Nom_Prenom), true, true);
    if (professeur.DestinataireInfosParent)
      utilitaire.CreerString(noeud, u"MailProfesseur", FBaseXiVlm->RequetesVisuProfesseur()->EmailProfesseur(numero));
    if (TProfesseur::EstProfesseurPrincipalDeLEleve(numero, eleve))
      utilitaire.CreerBoolean(noeud, u"ProfesseurPrincipal", true);

    const TypeListeCardinal numeros = services->NumerosServicesDeProfesseur(numero);
    for (int32_t j = 0; j < numeros.Count(); ++j) {
      const uint32_t numeroService = numeros.Element(j);
      TypeService service;
      if (!services->TryLireArticle(numeroService, service) || !concerneEleve(service)) continue;
      TypeMatiere matiere;
      if (service.GenreService == GS_Matiere) {
        if (FBaseXiVlm->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere))
          AjouterService(noeud, numeroService, matiere.Libelle);
        continue;
      }
      // A sub-service: under the service of its subject.
      const uint32_t pere = services->NumeroServicePere(numeroService);
      TypeService servicePere;
      if (pere == 0 || !services->TryLireArticle(pere, servicePere)) continue;
      IXMLNode noeudPere;
      if (FBaseXiVlm->XiMatiere()->TryLireArticle(servicePere.NumeroMatiere, matiere))
        noeudPere = AjouterService(noeud, pere, matiere.Libelle);
      TypeSousMatiere sousMatiere;
      if (noeudPere && FBaseXiVlm->XiSousMatiere()->TryLireArticle(service.NumeroMatiere, sousMatiere))
        AjouterService(noeudPere, numeroService, sousMatiere.Libelle);
    }
  }
}
