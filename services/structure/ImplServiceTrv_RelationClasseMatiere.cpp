#include "services/structure/ImplServiceTrv_RelationClasseMatiere.h"

#include "base/BaseXiTrv.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/JournalServices.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/structure/TableTrv_RelationClasseMatiere.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClasseMatiere, IServiceRelationClasseMatiere,
                         DescriptionServiceRelationClasseMatiere, cMasqueClientsTrvEtVlm)

namespace {

const TResourceString rsMatiereDeClasseNonLiee{
    "services.MatiereDeClasseNonLiee",
    u"Construction des matières de la classe (ident %d) : la matière (ident %d) n'a pas été liée à la classe"};

// The weight of a link made from the timetable.
constexpr uint32_t cPoidsConstruit = 1;

}  // namespace

TXiRelationClasseMatiere& TServiceRelationClasseMatiere::Xi() const { return *BaseTrv().XiRelationClasseMatiere(); }

void TServiceRelationClasseMatiere::CreerSurModele(TypeRelationClasseMatiere& ARelationClasseMatiere,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationClasseMatiere);
}

void TServiceRelationClasseMatiere::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere, uint32_t APoids,
                                          uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationClasseMatiere& ARelation) {
    ARelation.NumeroClasse = ANumeroClasse;
    ARelation.NumeroMatiere = ANumeroMatiere;
    ARelation.Poids = APoids;
  });
}

void TServiceRelationClasseMatiere::Construire(uint32_t ANumeroClasse, TOpenArray<uint32_t> ATableauMatieres) {
  TBaseXiTrv& base = BaseTrv();
  base.XiClasse()->VerifierArticleExiste(ANumeroClasse, false);
  const IPtr<IResultat> resultat = OperationTableau(
      GenreTableau::Creation, Comptage::SansSucces, *base.XiMatiere(), ATableauMatieres, OOT_ContinuerSiErreur,
      [&](uint32_t AMatiere) {
        if (Xi().NumeroRelation(ANumeroClasse, AMatiere) != 0) return;
        uint32_t cree = 0;
        Creer(ANumeroClasse, AMatiere, cPoidsConstruit, cree);
      });
  // The caller is told nothing (the protocol has no result here), so each
  // subject left unlinked is written to the journal rather than lost.
  const int64_t identClasse = base.XiClasse()->GetIdentDeNumero(ANumeroClasse);
  JournaliserEchecsTableau(resultat, *base.XiMatiere(), [&](int64_t AIdentMatiere) {
    return Format(LoadResString(rsMatiereDeClasseNonLiee), {identClasse, AIdentMatiere});
  });
}

void TServiceRelationClasseMatiere::CreerParDefautSelonCours() {
  TBaseXiTrv& base = BaseTrv();
  TXiCours& cours = *base.XiCours();
  TXiRelationCoursRessource& ressources = *base.XiRelationCoursRessource();
  TRequetesCoursDeRessource& requetes = *base.RequetesCoursDeRessource();
  // The subjects the course teaches the resource, over every week.
  const auto matieres = [&](uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeEnsembleCardinal ensemble;
    requetes.MatieresDeCoursPourRessource(ACours, AGenre, ARessource, false, DomaineComplet, ensemble);
    return ensemble.VersTableau();
  };
  for (const uint32_t numero : NumerosArticles(cours)) {
    if (cours.GetStatutCours(numero) != EnseignementNormal) continue;
    const TypeEnsembleCardinal classes =
        ressources.NumerosRessourcesDeCoursDansDomaine(numero, TypeGenreRessource::Classe, DomaineComplet);
    for (int32_t i = 0; i < classes.Count(); ++i)
      Construire(classes.Element(i), matieres(numero, TypeGenreRessource::Classe, classes.Element(i)));
    const TypeEnsembleCardinal parties =
        ressources.NumerosRessourcesDeCoursDansDomaine(numero, TypeGenreRessource::PartieDivision, DomaineComplet);
    for (int32_t i = 0; i < parties.Count(); ++i)
      Construire(base.XiPartieDeClasse()->GetNumeroClasse(parties.Element(i)),
                 matieres(numero, TypeGenreRessource::PartieDivision, parties.Element(i)));
  }
}

void TServiceRelationClasseMatiere::Supprimer(uint32_t ANumeroRelationClasseMatiere) {
  Suppression(Xi(), ANumeroRelationClasseMatiere, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationClasseMatiere_Operations.inc"
