#include "services/marks/ImplServiceTrv_Devoir.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_RelationProfMetaMatiere.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDevoir, IServiceDevoir, DescriptionServiceDevoir, cMasqueClientsTrvEtVlm)

namespace {

using Type_Note::EstNoteNumerique;

// What one assessment adds to its teacher link's four sums: its mean and
// spreads weighted by its coefficient, and the coefficient (0 when only the
// three weighted sums move).
struct TContribution {
  TypeLongNote Moyenne = 0;
  TypeLongNote EcartSup = 0;
  TypeLongNote EcartInf = 0;
  TypeLongNote Coefficient = 0;
};

TContribution Contribution(TypeNote AMoyenne, TypeNote AEcartSup, TypeNote AEcartInf, TypeNote ACoefficient,
                           bool AAvecCoefficient) {
  TContribution c;
  c.Moyenne = Type_Note::MultiplierNotesEnReel(AMoyenne, ACoefficient);
  c.EcartSup = Type_Note::MultiplierNotesEnReel(AEcartSup, ACoefficient);
  c.EcartInf = Type_Note::MultiplierNotesEnReel(AEcartInf, ACoefficient);
  c.Coefficient = AAvecCoefficient ? TypeLongNote{ACoefficient} : 0;
  return c;
}

void Ajouter(TypeRelationProfMetaMatiere& ARelation, const TContribution& AContribution) {
  ARelation.Moyennes = Type_Note::AjouterNotes(ARelation.Moyennes, AContribution.Moyenne);
  ARelation.EcartsSup = Type_Note::AjouterNotes(ARelation.EcartsSup, AContribution.EcartSup);
  ARelation.EcartsInf = Type_Note::AjouterNotes(ARelation.EcartsInf, AContribution.EcartInf);
  ARelation.Coefficients = Type_Note::AjouterNotes(ARelation.Coefficients, AContribution.Coefficient);
}

// Whether every sum still holds the contribution: a sum smaller than what
// is taken away never held it (the assessment's first service changed since
// it was added, say), and the difference would be garbage.
bool Contient(const TypeRelationProfMetaMatiere& ARelation, const TContribution& AContribution) {
  return ARelation.Moyennes >= AContribution.Moyenne && ARelation.EcartsSup >= AContribution.EcartSup &&
         ARelation.EcartsInf >= AContribution.EcartInf && ARelation.Coefficients >= AContribution.Coefficient;
}

void Retirer(TypeRelationProfMetaMatiere& ARelation, const TContribution& AContribution) {
  ARelation.Moyennes = Type_Note::EcartNotes(ARelation.Moyennes, AContribution.Moyenne);
  ARelation.EcartsSup = Type_Note::EcartNotes(ARelation.EcartsSup, AContribution.EcartSup);
  ARelation.EcartsInf = Type_Note::EcartNotes(ARelation.EcartsInf, AContribution.EcartInf);
  ARelation.Coefficients = Type_Note::EcartNotes(ARelation.Coefficients, AContribution.Coefficient);
}

// The link's four sums worked out again from the assessments whose first
// service leads to it and whose stored mean is numeric, ADevoir weighted by
// ACoefficient (the coefficient it is being given).
void Reconstruire(TBaseXiTrv& ABase, uint32_t ARelation, TypeRelationProfMetaMatiere& ASommes, uint32_t ADevoir,
                  TypeNote ACoefficient, const std::map<uint32_t, TypeDevoir>& AEnSuppression) {
  ASommes.Moyennes = 0;
  ASommes.EcartsSup = 0;
  ASommes.EcartsInf = 0;
  ASommes.Coefficients = 0;
  TXiRelationDevoirService& liens = *ABase.XiRelationDevoirService();
  TRequetesServiceNotation& notation = *ABase.RequetesServiceNotation();
  for (const uint32_t service :
       ABase.XiService()->NumerosServicesDeProfesseur(ASommes.NumeroProfesseur).VersTableau()) {
    if (notation.RelationProfMetaMatiereDuService(service) != ARelation) continue;
    for (const uint32_t lien : liens.NumerosRelationsDeService(service).VersTableau()) {
      TypeRelationDevoirService relation;
      liens.LireArticle(lien, relation);
      if (liens.NumeroServiceDeDevoir(relation.NumeroDevoir) != service) continue;
      TypeDevoir devoir;
      const auto enSuppression = AEnSuppression.find(relation.NumeroDevoir);
      if (enSuppression != AEnSuppression.end())
        devoir = enSuppression->second;
      else
        ABase.XiDevoir()->LireArticle(relation.NumeroDevoir, devoir);
      if (!EstNoteNumerique(devoir.Moyenne)) continue;
      const TypeNote coefficient = relation.NumeroDevoir == ADevoir ? ACoefficient : devoir.Coefficient;
      Ajouter(ASommes, Contribution(devoir.Moyenne, devoir.EcartSup, devoir.EcartInf, coefficient, true));
    }
  }
}

}  // namespace

TXiDevoir& TServiceDevoir::Xi() const { return *BaseTrv().XiDevoir(); }

uint32_t TServiceDevoir::NumeroRelationProfMetaMatiereDeDevoir(uint32_t ANumeroDevoir) {
  const uint32_t service = BaseTrv().XiRelationDevoirService()->NumeroServiceDeDevoir(ANumeroDevoir);
  if (service == 0) return 0;
  uint32_t relation = BaseTrv().RequetesServiceNotation()->RelationProfMetaMatiereDuService(service);
  TXiService& services = *BaseTrv().XiService();
  if (relation == 0 && services.ArticleExiste(service) && !SansRelationProfPossible(ANumeroDevoir))
    ServiceListeBase<IServiceRelationProfMetaMatiere>()->Creer(
        services.NumeroProfesseurDeService(service), services.NumeroMetaMatiereDeService(service),
        BaseTrv().RequetesServiceNotation()->NiveauDuService(service), relation);
  return relation;
}

bool TServiceDevoir::SansRelationProfPossible(uint32_t ANumeroDevoir) {
  const uint32_t service = BaseTrv().XiRelationDevoirService()->NumeroServiceDeDevoir(ANumeroDevoir);
  TXiService& services = *BaseTrv().XiService();
  if (service == 0 || !services.ArticleExiste(service)) return false;
  return services.NumeroProfesseurDeService(service) == 0 || services.NumeroMetaMatiereDeService(service) == 0 ||
         BaseTrv().RequetesServiceNotation()->NiveauDuService(service) == 0;
}

void TServiceDevoir::CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADevoir);
}

void TServiceDevoir::CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient,
                                 bool AVerrouille, bool AFacultatif, bool ABonus, const Chaine& ACommentaire,
                                 uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                 uint32_t& ANumeroCree) {
  BaseTrv().XiService()->VerifierArticleExiste(ANumeroService, false);
  TypeDevoir devoir;
  Xi().InitialiserArticle(devoir);
  devoir.NumeroService = ANumeroService;
  devoir.DateDevoir = ADateDevoir;
  devoir.Coefficient = ACoefficient;
  devoir.Verrouille = AVerrouille;
  devoir.Facultatif = AFacultatif;
  devoir.Bonus = ABonus;
  devoir.Commentaire = ACommentaire;
  devoir.Bareme = ABareme;
  devoir.RamenerSur20 = ARamenerSur20;
  devoir.DatePublication = ADatePublication;
  devoir.DateCreation = Now();
  Xi().RendreDateCreationUnique(devoir, 0);
  ANumeroCree = Creation(Xi(), devoir);
}

void TServiceDevoir::Creer(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const Chaine& ACommentaire, uint16_t ABareme,
                           bool ARamenerSur20, TDateTime ADatePublication, uint32_t ANombreServices,
                           TOpenArray<uint32_t> ATableauServices, TOpenArray<uint32_t> ATableauPeriodesNotation1,
                           TOpenArray<uint32_t> ATableauPeriodesNotation2, uint32_t& ANumeroCree) {
  // The links are read from the arrays up to the count: a count beyond one
  // of them would read what the caller never gave.
  const auto longueur = [](TOpenArray<uint32_t> ATableau) { return static_cast<uint32_t>(ATableau.Length()); };
  if (ANombreServices > longueur(ATableauServices) || ANombreServices > longueur(ATableauPeriodesNotation1) ||
      ANombreServices > longueur(ATableauPeriodesNotation2))
    IPtr<IResultat>(static_cast<IResultat*>(new TResultatBaseContexteIncorrect()))->Lever();
  uint32_t cree = 0;
  DansTransaction([&] {
    BaseTrv().XiService()->VerifierArticleExiste(ANumeroService, false);
    CreerSimple(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
                ARamenerSur20, ADatePublication, cree);
    for (int32_t i = 0; i < static_cast<int32_t>(ANombreServices); ++i) {
      uint32_t lien = 0;
      Service<IServiceRelationDevoirService>()->AffecterDevoirAuService(
          cree, ATableauServices[i], ATableauPeriodesNotation1[i], ATableauPeriodesNotation2[i], lien);
    }
    CalculerMoyenneEtEcartType(cree);
  });
  ANumeroCree = cree;
}

void TServiceDevoir::Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) {
  TypeDevoir stocke;
  Xi().LireArticle(ANumeroDevoir, stocke);
  ADevoir.Ident = stocke.Ident;
  ADevoir.DateCreation = stocke.DateCreation;
  Ecriture(Xi(), ANumeroDevoir, ADevoir);
}

void TServiceDevoir::ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
  BaseTrv().XiService()->VerifierArticleExiste(ANumeroService, false);
  ModificationChampSansControle(Xi(), ANumeroDevoir, &TypeDevoir::NumeroService, ANumeroService);
}

void TServiceDevoir::ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) {
  ModificationSansControle(Xi(), ANumeroDevoir, [&](TypeDevoir& ADevoir) {
    ADevoir.DateDevoir = ADate;
    if (ADevoir.DatePublication < ADate) ADevoir.DatePublication = ADate;
  });
}

void TServiceDevoir::ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) {
  DansTransaction([&] {
    TypeDevoir devoir;
    Xi().LireArticle(ANumeroDevoir, devoir);
    const TypeNote ancien = devoir.Coefficient;
    if (!BaseTrv().RequetesServiceNotation()->EstDevoirModifiable(ANumeroDevoir) || ACoefficient == ancien) return;
    if (BaseTrv().XiNoteDEleve()->NumerosNotesDeDevoir(ANumeroDevoir).Count() > 0 && EstNoteNumerique(devoir.Moyenne) &&
        !SansRelationProfPossible(ANumeroDevoir)) {
      const uint32_t numeroRelation = NumeroRelationProfMetaMatiereDeDevoir(ANumeroDevoir);
      TypeRelationProfMetaMatiere relation;
      BaseTrv().XiRelationProfMetaMatiere()->LireArticle(numeroRelation, relation);
      const TContribution nouvelle = Contribution(devoir.Moyenne, devoir.EcartSup, devoir.EcartInf, ACoefficient, true);
      if (relation.Coefficients == ancien) {
        // The only contributor: the sums are its own.
        relation.Moyennes = nouvelle.Moyenne;
        relation.EcartsSup = nouvelle.EcartSup;
        relation.EcartsInf = nouvelle.EcartInf;
        relation.Coefficients = nouvelle.Coefficient;
      } else {
        const TContribution retiree = Contribution(devoir.Moyenne, devoir.EcartSup, devoir.EcartInf, ancien, true);
        if (Contient(relation, retiree)) {
          Retirer(relation, retiree);
          Ajouter(relation, nouvelle);
        } else {
          Reconstruire(BaseTrv(), numeroRelation, relation, ANumeroDevoir, ACoefficient, FEnSuppression);
        }
      }
      Service<IServiceRelationProfMetaMatiere>()->Modifier(numeroRelation, relation);
    }
    devoir.Coefficient = ACoefficient;
    Ecriture(Xi(), ANumeroDevoir, devoir);
  });
}

void TServiceDevoir::ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) {
  DansTransaction([&] {
    Xi().VerifierArticleExiste(ANumeroDevoir, false);
    TXiNoteDEleve& notes = *BaseTrv().XiNoteDEleve();
    for (const uint32_t numero : notes.NumerosNotesDeDevoir(ANumeroDevoir).VersTableau()) {
      TypeNoteDEleve note;
      notes.LireArticle(numero, note);
      // Read as an unsigned word, as the scale is.
      if (EstNoteNumerique(note.Note) && note.Note > ABareme)
        Service<IServiceNoteDEleve>()->ModifierValeur(numero, ABareme, false);
    }
    ModificationChampSansControle(Xi(), ANumeroDevoir, &TypeDevoir::Bareme, TypeNote{ABareme});
  });
}

void TServiceDevoir::ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
  ModificationSansControle(Xi(), ANumeroDevoir, [&](TypeDevoir& ADevoir) {
    ADevoir.Facultatif = AFacultatif;
    ADevoir.Bonus = AEstBonus;
  });
}

void TServiceDevoir::ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                                     uint32_t ANumeroPeriodeNotation) {
  TypeDevoir devoir;
  Xi().LireArticle(ANumeroDevoir, devoir);
  if (devoir.Verrouille) return;
  for (const uint32_t lien :
       BaseTrv().XiRelationDevoirService()->NumerosRelationsDeDevoir(ANumeroDevoir).VersTableau()) {
    if (AEstPeriodeNotationPrincipale)
      Service<IServiceRelationDevoirService>()->ModifierPeriodePrincipale(lien, ANumeroPeriodeNotation);
    else
      Service<IServiceRelationDevoirService>()->ModifierPeriodeSecondaire(lien, ANumeroPeriodeNotation);
  }
}

IPtr<IResultat> TServiceDevoir::ModifierPeriodeTableau(TOpenArray<uint32_t> ATableauDevoirs,
                                                       bool AEstPeriodeNotationPrincipale,
                                                       uint32_t ANumeroPeriodeNotation,
                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauDevoirs, AOption,
      [&](uint32_t ANumero) { ModifierPeriode(ANumero, AEstPeriodeNotationPrincipale, ANumeroPeriodeNotation); });
}

void TServiceDevoir::ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient,
                                         bool AVerrouille, bool AFacultatif, bool ABonus, const Chaine& ACommentaire,
                                         uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                         TOpenArray<uint32_t> ATableauServices,
                                         TOpenArray<uint32_t> ATableauPeriodesNotation1,
                                         TOpenArray<uint32_t> ATableauPeriodesNotation2) {
  // The coefficient before the lock: a call that locks the assessment still
  // weights it anew.
  ModifierCoefficient(ANumeroDevoir, ACoefficient);
  ModifierVerrouillage(ANumeroDevoir, AVerrouille);
  ModifierFaculatif(ANumeroDevoir, AFacultatif, ABonus);
  ModifierCommentaire(ANumeroDevoir, ACommentaire);
  ModifierRamenerSur20(ANumeroDevoir, ARamenerSur20);
  ModifierDate(ANumeroDevoir, ADateDevoir);
  ModifierBareme(ANumeroDevoir, ABareme);
  ModifierDatePublication(ANumeroDevoir, ADatePublication);
  // The periods the caller could not change are left as they were: their
  // failures are not this call's.
  ServiceListeBase<IServiceRelationDevoirService>()->ModifierPeriodesDuDevoirNumeroPourTableau(
      ATableauServices, ANumeroDevoir, ATableauPeriodesNotation1, ATableauPeriodesNotation2, OOT_ContinuerSiErreur);
  CalculerMoyenneEtEcartType(ANumeroDevoir);
}

TypeDevoir TServiceDevoir::LireDevoir(uint32_t ANumeroDevoir) const {
  const auto enSuppression = FEnSuppression.find(ANumeroDevoir);
  if (enSuppression != FEnSuppression.end()) return enSuppression->second;
  TypeDevoir devoir;
  Xi().LireArticle(ANumeroDevoir, devoir);
  return devoir;
}

void TServiceDevoir::CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) {
  DansTransaction([&] {
    TypeDevoir devoir = LireDevoir(ANumeroDevoir);
    const TypeNote m0 = devoir.Moyenne;
    const TypeNote s0 = devoir.EcartSup;
    const TypeNote i0 = devoir.EcartInf;

    // Every mark on the default scale, weight 1, no flag: the mean is on the
    // assessment's own scale, whatever its settings.
    const TRequetesCalculMoyenne& calcul = *BaseTrv().RequetesCalculMoyenne();
    const TypeNote bareme = calcul.BaremeParDefaut();
    TypeTableauDeNotes tableau;
    tableau.Reinitialiser();
    TXiNoteDEleve& notes = *BaseTrv().XiNoteDEleve();
    const TypeListeCardinal numeros = notes.NumerosNotesDeDevoir(ANumeroDevoir);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      TypeNoteDEleve note;
      notes.LireArticle(numeros.Element(i), note);
      calcul.AjouterNote(note.Note, cNoteCoefficientNeutre, false, false, false, bareme, false, tableau);
    }
    const TypeNote m1 = calcul.CalculerMoyenne(tableau, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                               Type_Arrondi::TypeArrondi::PasDArrondi);
    TypeNote s1 = 0;
    TypeNote i1 = 0;
    calcul.CalculerEcarts(tableau, s1, i1, m1, Type_Arrondi::TypeArrondi::PasDArrondi);
    devoir.Moyenne = m1;
    devoir.EcartSup = s1;
    devoir.EcartInf = i1;
    const auto enSuppression = FEnSuppression.find(ANumeroDevoir);
    if (enSuppression != FEnSuppression.end())
      enSuppression->second = devoir;
    else
      Modifier(ANumeroDevoir, devoir);

    if (!EstNoteNumerique(m0) && !EstNoteNumerique(m1)) return;
    if (m1 == m0 && s1 == s0 && i1 == i0) return;
    if (SansRelationProfPossible(ANumeroDevoir)) return;
    const TypeNote c = devoir.Coefficient;
    const uint32_t numeroRelation = NumeroRelationProfMetaMatiereDeDevoir(ANumeroDevoir);
    TypeRelationProfMetaMatiere relation;
    if (BaseTrv().XiRelationProfMetaMatiere()->TryLireArticle(numeroRelation, relation)) {
      const TContribution nouvelle = Contribution(m1, s1, i1, c, true);
      const TContribution ancienne = Contribution(m0, s0, i0, c, true);
      if (!EstNoteNumerique(m0)) {
        Ajouter(relation, nouvelle);
      } else if (!EstNoteNumerique(m1) && relation.Coefficients == c) {
        // The last contributor leaves.
        relation.Moyennes = 0;
        relation.EcartsSup = 0;
        relation.EcartsInf = 0;
        relation.Coefficients = 0;
      } else if (!EstNoteNumerique(m1)) {
        if (Contient(relation, ancienne))
          Retirer(relation, ancienne);
        else
          Reconstruire(BaseTrv(), numeroRelation, relation, ANumeroDevoir, c, FEnSuppression);
      } else if (relation.Coefficients == c) {
        relation.Moyennes = nouvelle.Moyenne;
        relation.EcartsSup = nouvelle.EcartSup;
        relation.EcartsInf = nouvelle.EcartInf;
      } else {
        const TContribution retiree = Contribution(m0, s0, i0, c, false);
        if (Contient(relation, retiree)) {
          Retirer(relation, retiree);
          Ajouter(relation, Contribution(m1, s1, i1, c, false));
        } else {
          Reconstruire(BaseTrv(), numeroRelation, relation, ANumeroDevoir, c, FEnSuppression);
        }
      }
    }
    // Also without a row: the write then refuses ("Article inexistant") and
    // the whole computation is undone.
    ServiceListeBase<IServiceRelationProfMetaMatiere>()->Modifier(numeroRelation, relation);
  });
}

void TServiceDevoir::Supprimer(uint32_t ANumeroDevoir) {
  // Changing a row about to go would only send a change before its
  // deletion: the computations the cascade calls for keep its mean aside.
  Xi().VerifierArticleExiste(ANumeroDevoir, false);
  struct TMiseDeCote {
    std::map<uint32_t, TypeDevoir>& EnSuppression;
    uint32_t Numero;
    bool Mis;
    ~TMiseDeCote() {
      if (Mis) EnSuppression.erase(Numero);
    }
  } miseDeCote{FEnSuppression, ANumeroDevoir,
               FEnSuppression.emplace(ANumeroDevoir, LireDevoir(ANumeroDevoir)).second};
  SuppressionEnCascade(Xi(), ANumeroDevoir, Controle::Existence, [&] {
    for (const uint32_t lien :
         BaseTrv().XiRelationDevoirService()->NumerosRelationsDeDevoir(ANumeroDevoir).VersTableau())
      Service<IServiceRelationDevoirService>()->Supprimer(lien);
    for (const uint32_t note : BaseTrv().XiNoteDEleve()->NumerosNotesDeDevoir(ANumeroDevoir).VersTableau())
      Service<IServiceNoteDEleve>()->Supprimer(note, false);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Devoir_Operations.inc"
