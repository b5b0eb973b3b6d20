#include "services/marks/ImplServiceTrv_PeriodeNotation.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Appreciation.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationNiveauPeriodeNotation.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationEleve.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_SessionConseil.h"
#include "services/marks/UtilitaireTrv_LiaisonPeriodeNotation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_DEFINIR_CADRE_SERVICE(TServicePeriodeNotation, IServicePeriodeNotation, DescriptionServicePeriodeNotation,
                         cMasqueClientsTrvEtVlm)

TXiPeriodeNotation& TServicePeriodeNotation::Xi() const { return *BaseTrv().XiPeriodeNotation(); }

void TServicePeriodeNotation::Creer(const Chaine& ALibelle, const Chaine& AAbreviation,
                                    TypeGenreNotation AGenreNotation, TypeNotationTrimestrielle ANotationTrimestrielle,
                                    TypeNotationSemestrielle ANotationSemestrielle, bool AModifiable,
                                    uint32_t& ANumeroCree) {
  uint32_t cree = 0;
  // One transaction: a link refused after the period was made must not
  // leave the period attached to only some of the services and classes.
  DansTransaction([&] {
    cree = CreationInitialisee(Xi(), [&](TypePeriodeNotation& APeriode) {
      APeriode.Libelle = ALibelle;
      APeriode.Abreviation = AAbreviation;
      APeriode.InfosPeriodeNotation.GenreNotation = AGenreNotation;
      if (AGenreNotation == TypeGenreNotation::Trimestrielle)
        APeriode.InfosPeriodeNotation.NotationTrimestrielle = ANotationTrimestrielle;
      if (AGenreNotation == TypeGenreNotation::Semestrielle)
        APeriode.InfosPeriodeNotation.NotationSemestrielle = ANotationSemestrielle;
      APeriode.Modifiable = AModifiable;
    });
    LierAuxServices(cree);
    LierAuxClasses(cree);
  });
  ANumeroCree = cree;
}

void TServicePeriodeNotation::LierAuxServices(uint32_t ANumeroPeriodeNotation) {
  TBaseXiTrv& base = BaseTrv();
  for (const uint32_t service : NumerosArticles(*base.XiService()))
    LierServiceAPeriodeNotation(base, ANumeroPeriodeNotation, service);
}

void TServicePeriodeNotation::LierAuxClasses(uint32_t ANumeroPeriodeNotation) {
  TBaseXiTrv& base = BaseTrv();
  TXiRelationPeriodeNotationClasse& liens = *base.XiRelationPeriodeNotationClasse();
  const TDynArray<uint32_t> classes = NumerosArticles(*base.XiClasse());
  UnParUn<IServiceRelationPeriodeNotationClasse>(classes,
                                                 [&](IServiceRelationPeriodeNotationClasse& S, uint32_t AClasse) {
                                                   if (liens.NumeroRelation(AClasse, ANumeroPeriodeNotation) != 0)
                                                     return;
                                                   uint32_t lien = 0;
                                                   S.Creer(ANumeroPeriodeNotation, AClasse, lien);
                                                 });
}

void TServicePeriodeNotation::Modifier(uint32_t ANumeroPeriodeNotation, TypePeriodeNotation& APeriodeNotation) {
  RemplacementSurModele(Xi(), ANumeroPeriodeNotation, APeriodeNotation);
}

void TServicePeriodeNotation::Supprimer(uint32_t ANumeroPeriodeNotation) {
  const uint32_t periode = ANumeroPeriodeNotation;
  SuppressionEnCascade(Xi(), periode, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray appreciations;
    base.XiAppreciation()->NumerosAppreciationsDePeriodeNotation(periode, appreciations);
    SupprimerLignes<IServiceAppreciation>(appreciations);
    TXiRelationDevoirService& devoirs = *base.XiRelationDevoirService();
    SupprimerLignes<IServiceRelationDevoirService>(devoirs.NumerosRelationsDePeriodePrincipale(periode).VersTableau());
    // Taken after the links of the main period went: a link of both keeps
    // nothing to redirect.
    UnParUn<IServiceRelationDevoirService>(
        devoirs.NumerosRelationsDePeriodeSecondaire(periode).VersTableau(),
        [](IServiceRelationDevoirService& S, uint32_t N) { S.ModifierPeriodeSecondaire(N, 0); });
    SupprimerLignes<IServiceRelationPeriodeNotationService>(
        base.XiRelationPeriodeNotationService()->NumerosRelationsDePeriode(periode).VersTableau());
    UnParUn<IServiceRelationPeriodeNotationClasse>(
        base.XiRelationPeriodeNotationClasse()->NumerosRelationsDePeriode(periode).VersTableau(),
        [](IServiceRelationPeriodeNotationClasse& S, uint32_t N) { S.Supprimer(N); });
    UnParUn<IServiceJeuCoefficient>(base.XiJeuCoefficient()->NumerosJeuxDePeriode(periode).VersTableau(),
                                    [](IServiceJeuCoefficient& S, uint32_t N) { S.Supprimer(N); });
    UnParUn<IServiceRelationNiveauPeriodeNotation>(
        base.XiRelationNiveauPeriodeNotation()->NumerosRelationsDePeriode(periode).VersTableau(),
        [](IServiceRelationNiveauPeriodeNotation& S, uint32_t N) { S.Supprimer(N); });
    UnParUn<IServiceCoefficientGeneral>(
        base.XiCoefficientGeneral()->NumerosCoefficientsDePeriode(periode).VersTableau(),
        [](IServiceCoefficientGeneral& S, uint32_t N) { S.Supprimer(N); });
    SupprimerLignes<IServiceRelationEleveJeuCoefficient>(
        base.XiRelationEleveJeuCoefficient()->NumerosRelationsDePeriodeNotation(periode).VersTableau());
    TCardinalDynArray eleves;
    base.XiRelationPeriodeNotationEleve()->NumerosRelationsDePeriodeNotation(periode, eleves);
    SupprimerLignes<IServiceRelationPeriodeNotationEleve>(eleves);
    const uint32_t annee = Xi().NumeroPeriodePredefinie(pnAnnuelle);
    EnUnAppel<IServiceSessionConseil>(base.XiSessionConseil()->NumerosSessionsDePeriode(periode).VersTableau(),
                                      [annee](IServiceSessionConseil& S, TOpenArray<uint32_t> N) {
                                        S.ModifierPeriodeNotationTableau(N, annee, OOT_AnnulerSiErreur);
                                      });
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PeriodeNotation_Operations.inc"
