#include "pages/VlmRequeteHttpListeServicesDEvaluation.h"

#include "base/BaseXiVlm.h"
#include "pages/RessourcesPages.h"
#include "platform/Ressources.h"
#include "queries/RequetesVisu_Individu.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/Requetes_Competence.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireVlm.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpListeServicesDEvaluation, TRequeteHttpConsultation, nullptr)

namespace {

// The teachers of a service as the list shows them.
constexpr TypeModeNomEtPrenom cFormeNomProfesseursDeService = MNP_Prenom_Nom;

}  // namespace

void TRequeteHttpListeServicesDEvaluation::Traiter(TypeParametresHttpConsultation& AParametres) {
  uint32_t evaluation = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  const bool lue = FXmlDonnee->GetNumeroEtGenre(evaluation, genre, AParametres.NoeudParametres, u"Evaluation");
  const bool historique = genre == HttpRessource_EvaluationHistorique;
  if (!lue || evaluation == 0 || (genre != HttpRessource_Evaluation && !historique))
    TExceptionHttpAvecMessage::Declencher(LoadResString(VlmHttpEvaluationInexistante));
  const TypeGenreEvaluation genreEvaluation = historique ? tGE_EvaluationHistorique : tGE_Evaluation;
  const uint32_t utilisateur = AParametres.NumeroUtilisateur;

  // Who may see where it goes: its owner, and for a current evaluation of a
  // teacher, the teachers of its service. A staff member's former
  // evaluation is looked for in the former evaluations, never by its number
  // among the current ones.
  const auto accessible = [&](TypeGenreIndividu AProprietaire) {
    return historique
               ? FBaseXiVlm->XiEvaluationHistorique()->EstEvaluationDIndividu(evaluation, AProprietaire, utilisateur)
               : FBaseXiVlm->XiEvaluation()->EstEvaluationDIndividu(evaluation, AProprietaire, utilisateur);
  };
  const bool enseignant = AParametres.GenreUtilisateur == HttpRessource_Enseignant;
  if (enseignant) {
    if (!accessible(tGI_Professeur))
      TExceptionLectureXmlHttp::Declencher(historique ? u"l'utilisateur n'a pas accees a l'evaluation historique"
                                                      : u"l'utilisateur n'a pas accees a l'evaluation");
  } else if (AParametres.GenreUtilisateur == HttpRessource_Personnel) {
    if (!accessible(tGI_Personnel)) TExceptionLectureXmlHttp::Declencher(u"l'utilisateur n'a pas accees a l'evaluation");
  } else {
    TExceptionLectureXmlHttp::Declencher(ClassName() + u" - Erreur Genre utilisateur");
  }

  TXiRelationEvaluationSousItem& liens = *FBaseXiVlm->XiRelationEvaluationSousItem();
  const TypeListeCardinal piliers = liens.NumerosPiliersDEvaluation(genreEvaluation, evaluation);
  const uint32_t palier = liens.NumeroPalierDEvaluation(genreEvaluation, evaluation);
  TRequetesCompetence& requetes = *FBaseXiVlm->RequetesCompetence();
  const bool langue = requetes.EvaluationPorteSurLVEA2(genreEvaluation, evaluation);
  TXiService& services = *FBaseXiVlm->XiService();
  // A subject service of a class or of a group (not of both), a
  // modern-language one for an evaluation of the language pillar.
  const auto candidat = [&](uint32_t AService) {
    return services.EstServiceDeMatiere(AService) && !services.EstServiceDeGroupeDeClasse(AService) &&
           (!langue || services.EstServiceDeLVE(AService));
  };

  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  if (enseignant) {
    const IXMLNode liste = utilitaire.CreerNoeud(AParametres.Noeud, u"ListeServices", -1, u"");
    for (const uint32_t service : services)
      if (candidat(service) && requetes.ServicePorteSurPiliers(service, utilisateur, piliers, palier))
        AjouterService(liste, service);
  } else if (langue) {
    IXMLNode liste;
    for (const uint32_t service : services) {
      if (!candidat(service) || !requetes.ServiceDuPersonnelPorteSurPiliers(service, utilisateur, piliers, palier))
        continue;
      if (!liste) liste = utilitaire.CreerNoeud(AParametres.Noeud, u"ListeServices", -1, u"");
      AjouterService(liste, service);
    }
  } else {
    AjouterClassesEtGroupes(AParametres.Noeud, historique ? 0 : evaluation);
  }
}

void TRequeteHttpListeServicesDEvaluation::AjouterService(const IXMLNode& AListe, uint32_t AService) const {
  TXiService& services = *FBaseXiVlm->XiService();
  const IXMLNode noeud = FXmlDonnee->FService->CreerNoeud(AListe, u"Service", AService, -1, u"", false, true);
  const uint32_t classe = services.NumeroClasseDeService(AService);
  if (classe != 0)
    FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, HttpRessource_Classe, u"", false, true);
  else
    FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Classe", services.NumeroGroupeDeService(AService), HttpRessource_Groupe,
                                    u"", false, true);
  Chaine professeurs;
  const TypeEnsembleCardinal numeros = services.NumerosProfesseursCoEnseignement(AService, true);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    if (i > 0) professeurs += u"/";
    professeurs +=
        FBaseXiVlm->RequetesVisuProfesseur()->NomProfesseurDeNumero(numeros.Element(i), cFormeNomProfesseursDeService);
  }
  FXmlDonnee->Utilitaire()->CreerString(noeud, u"Profs", professeurs);
}

void TRequeteHttpListeServicesDEvaluation::AjouterClassesEtGroupes(const IXMLNode& APere, uint32_t AEvaluation) const {
  const IXMLNode liste = FXmlDonnee->Utilitaire()->CreerNoeud(APere, u"ListeClasses", -1, u"");
  if (AEvaluation == 0) return;
  TRequetesCompetence& requetes = *FBaseXiVlm->RequetesCompetence();
  TXiClasse& classes = *FBaseXiVlm->XiClasse();
  for (const uint32_t classe : classes) {
    if (!requetes.EvaluationPorteSurRessource(tGE_Evaluation, AEvaluation, TypeGenreRessource::Classe, classe))
      continue;
    const IXMLNode noeud = FXmlDonnee->FClasse->CreerNoeud(liste, u"Classe", classe, HttpRessource_Classe, u"", false,
                                                           true);
    FXmlDonnee->FNiveau->CreerNoeud(noeud, u"Niveau", classes.GetNumeroNiveau(classe), -1, u"", false, true);
  }
  for (const uint32_t groupe : *FBaseXiVlm->XiGroupe())
    if (requetes.EvaluationPorteSurRessource(tGE_Evaluation, AEvaluation, TypeGenreRessource::Groupe, groupe))
      FXmlDonnee->FGroupe->CreerNoeud(liste, u"Classe", groupe, HttpRessource_Groupe, u"", false, true);
}
