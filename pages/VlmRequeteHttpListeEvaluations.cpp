#include "pages/VlmRequeteHttpListeEvaluations.h"

#include "base/BaseXiVlm.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpCompetences.h"
#include "queries/RequetesVisuVlm_Evaluation.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireVlm.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpListeEvaluations, TRequeteHttpConsultation, nullptr)

void TRequeteHttpListeEvaluations::Traiter(TypeParametresHttpConsultation& AParametres) {
  // The tab is checked before anything is written: a refused list leaves no
  // half answer beside its error.
  if (AParametres.Onglet != Onglet_ListeEvaluation && AParametres.Onglet != Onglet_ListeEvaluationHistorique)
    TExceptionLectureXmlHttp::Declencher(ClassName() + u" - Onglet");

  TUtilitaireHttpCompetences& competences = *FUtilitaires->UtilitaireCompetences();
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiPilierDeCompetence& piliers = *FBaseXiVlm->XiPilierDeCompetence();
  const TypeGenreIndividu proprietaire =
      AParametres.GenreUtilisateur == HttpRessource_Enseignant ? tGI_Professeur : tGI_Personnel;

  // The pillars of the filter: the school's own pillars are offered as one
  // entry (the first met), "CSCT" goes with "MATH".
  const TypeListeCardinal tousLesPiliers = piliers.GetPiliersParOrdre();
  const IXMLNode listePiliers = utilitaire.CreerNoeud(AParametres.Noeud, u"ListePiliers", -1, u"");
  bool pilierUtilisateurListe = false;
  for (int32_t i = 0; i < tousLesPiliers.Count(); ++i) {
    const uint32_t pilier = tousLesPiliers.Element(i);
    TypePilierDeCompetence ligne;
    if (!piliers.TryLireArticle(pilier, ligne) || piliers.EstPilierCSCT(pilier)) continue;
    if (piliers.EstPilierUtilisateur(pilier)) {
      if (pilierUtilisateurListe) continue;
      pilierUtilisateurListe = true;
    }
    FXmlDonnee->FPilierDeCompetence->CreerNoeud(listePiliers, u"Pilier", pilier, competences.GenrePilier(pilier),
                                                ligne.Libelle, false, true);
  }

  if (AParametres.Onglet == Onglet_ListeEvaluation)
    competences.AjouterListeEvaluations(
        AParametres.Noeud,
        FBaseXiVlm->XiEvaluation()->NumerosEvaluationsDIndividu(AParametres.NumeroUtilisateur, proprietaire), true,
        tousLesPiliers);
  else
    AjouterListeEvaluationsHistoriques(
        AParametres.Noeud,
        FBaseXiVlm->XiEvaluationHistorique()->NumerosEvaluationsDIndividu(AParametres.NumeroUtilisateur, proprietaire),
        tousLesPiliers);

  competences.AjouterListeNiveauxDAcquisition(AParametres.Noeud);
}

void TRequeteHttpListeEvaluations::AjouterListeEvaluationsHistoriques(const IXMLNode& APere,
                                                                      const TypeListeCardinal& AEvaluations,
                                                                      const TypeListeCardinal& APiliers) const {
  const TUtilitaireHttpCompetences& competences = *FUtilitaires->UtilitaireCompetences();
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiEvaluationHistorique& evaluations = *FBaseXiVlm->XiEvaluationHistorique();
  TXiRelationEvaluationSousItem& liens = *FBaseXiVlm->XiRelationEvaluationSousItem();
  const IXMLNode liste = utilitaire.CreerNoeud(APere, u"ListeEvaluations", -1, u"");
  for (int32_t i = 0; i < AEvaluations.Count(); ++i) {
    const uint32_t numero = AEvaluations.Element(i);
    TypeEvaluationHistorique evaluation;
    if (!evaluations.TryLireArticle(numero, evaluation)) continue;
    const IXMLNode noeud = FXmlDonnee->FEvaluationHistorique->CreerNoeud(
        liste, u"Evaluation", numero, HttpRessource_EvaluationHistorique, u"", false, true);
    utilitaire.CreerString(noeud, u"Descriptif", evaluation.Descriptif);
    if (evaluation.DateValidation > 0) utilitaire.CreerDateTime(noeud, u"DateValidation", evaluation.DateValidation, true);
    // Kept from a former year: never acquired by default.
    utilitaire.CreerBoolean(noeud, u"AcquiseParDefaut", false);
    FXmlDonnee->FNiveau->CreerNoeud(noeud, u"Niveau", evaluation.NumeroNiveau, -1, u"", false, true);
    Chaine informations;
    FBaseXiVlm->RequetesVisuEvaluation()->MatiereEtProfesseursEvaluation(tGE_EvaluationHistorique, numero,
                                                                         informations);
    utilitaire.CreerString(noeud, u"Informations", informations);
    const uint32_t palier = liens.NumeroPalierDEvaluation(tGE_EvaluationHistorique, numero);
    FXmlDonnee->FPalier->CreerNoeud(noeud, u"Palier", palier, -1, FBaseXiVlm->XiPalier()->LibellePalier(palier),
                                    false, true);
    const TypeListeCardinal liensEvaluation = liens.NumerosRelationsDEvaluation(numero, tGE_EvaluationHistorique);
    for (int32_t j = 0; j < liensEvaluation.Count(); ++j) {
      TypeRelationEvaluationSousItem lien;
      if (!liens.TryLireArticle(liensEvaluation.Element(j), lien)) continue;
      const uint32_t pilier = liens.NumeroPilierDeRelation(liensEvaluation.Element(j));
      if (!APiliers.Contient(pilier)) continue;
      const IXMLNode item =
          lien.NumeroSousItem != 0
              ? FXmlDonnee->FSousItem->CreerNoeud(noeud, u"Competence", lien.NumeroSousItem, HttpRessource_SousItem,
                                                  u"", false, true)
              : FXmlDonnee->FCompetence->CreerNoeud(noeud, u"Competence", lien.NumeroCompetence,
                                                    HttpRessource_Competence, u"", false, true);
      FXmlDonnee->FPilierDeCompetence->CreerNoeud(item, u"Pilier", pilier, competences.GenrePilier(pilier), u"", false,
                                                  true);
    }
  }
}
