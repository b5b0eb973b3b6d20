#include "pages/VlmRequeteHttpListePiliers.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpCompetences.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "queries/Requetes_Competence.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpListePiliers, TRequeteHttpConsultation, nullptr)

void TRequeteHttpListePiliers::Traiter(TypeParametresHttpConsultation& AParametres) {
  TUtilitaireHttpCompetences& competences = *FUtilitaires->UtilitaireCompetences();
  const IXMLNode& parametres = AParametres.NoeudParametres;

  TUtilitaireHttpCompetences::TypeHttpParametresCompetence enregistrement;
  if (!FXmlDonnee->FUtilisateur->GetNumeroEtGenre(enregistrement.NumeroUtilisateur, enregistrement.GenreUtilisateur,
                                                  AParametres.GenreEspace, parametres, u"Professeur") ||
      enregistrement.NumeroUtilisateur != AParametres.NumeroUtilisateur ||
      enregistrement.GenreUtilisateur != AParametres.GenreUtilisateur)
    TExceptionLectureXmlHttp::Declencher(ClassName() + u" - Utilisateur");

  uint32_t evaluation = 0;
  TypeHttpRessource genreEvaluation = HttpRessource_Aucune;
  FXmlDonnee->GetNumeroEtGenre(evaluation, genreEvaluation, parametres, u"Evaluation");

  TypeListeCardinal piliers;
  uint32_t ressource = 0;
  TypeHttpRessource genreRessource = HttpRessource_Aucune;
  if (genreEvaluation == HttpRessource_EvaluationHistorique) {
    // A former evaluation keeps the pillars and the level of its items.
    TXiRelationEvaluationSousItem& liens = *FBaseXiVlm->XiRelationEvaluationSousItem();
    enregistrement.NumeroPalier = liens.NumeroPalierDEvaluation(tGE_EvaluationHistorique, evaluation);
    piliers = liens.NumerosPiliersDEvaluation(tGE_EvaluationHistorique, evaluation);
  } else {
    enregistrement.NumeroService = XmlLecture::Article(*FXmlDonnee->FService, parametres, u"Service").value_or(0);
    const std::optional<uint32_t> palier = XmlLecture::Article(*FXmlDonnee->FPalier, parametres, u"Palier");
    if (!palier) TExceptionLectureXmlHttp::Declencher(ClassName() + u" - Palier");
    enregistrement.NumeroPalier = *palier;
    FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genreRessource, parametres, u"Ressource");
    TRequetesCompetence& requetes = *FBaseXiVlm->RequetesCompetence();
    // A teacher gets the pillars of the services he teaches, a staff member
    // those of the classes and groups he is linked to; of any other none.
    if (enregistrement.GenreUtilisateur == HttpRessource_Enseignant &&
        FBaseXiVlm->XiService()->EstProfesseurDuService(enregistrement.NumeroService,
                                                        enregistrement.NumeroUtilisateur))
      requetes.PiliersSaisissablesParProfesseur(enregistrement.NumeroUtilisateur, enregistrement.NumeroService,
                                                enregistrement.NumeroPalier, piliers);
    else if (enregistrement.GenreUtilisateur == HttpRessource_Personnel && RessourcePermise(AParametres, ressource,
                                                                                             genreRessource))
      requetes.PiliersAccessiblesAuPersonnel(
          enregistrement.NumeroUtilisateur, ressource,
          genreRessource == HttpRessource_Groupe ? TypeGenreRessource::Groupe : TypeGenreRessource::Classe,
          enregistrement.NumeroPalier, piliers);
  }

  competences.AjouterListePiliers(AParametres.Noeud, enregistrement, piliers);
  if (enregistrement.GenreUtilisateur == HttpRessource_Personnel && genreEvaluation == HttpRessource_Evaluation)
    competences.AjouterListeServicesLVE(AParametres.Noeud,
                                        RessourcePermise(AParametres, ressource, genreRessource) ? ressource : 0,
                                        genreRessource, enregistrement.NumeroPalier);
}

bool TRequeteHttpListePiliers::RessourcePermise(const TypeParametresHttpConsultation& AParametres,
                                                uint32_t ARessource, TypeHttpRessource AGenre) const {
  return FUtilitaires->UtilitaireListeDeProfesseur()->EstRessourceDeLUtilisateur(
      AParametres.GenreEspace, AParametres.NumeroUtilisateur, ARessource, AGenre);
}
