#include "domain/VlmDevoir.h"

#include <functional>
#include <map>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/DevoirsDuService.h"
#include "domain/OutilsCurseur.h"
#include "domain/RessourcesDomaine.h"
#include "domain/ServiceTrv_Devoir.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_SousMatiere.h"
#include "domain/VlmJournalChargement.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmService.h"
#include "queries/RequetesVisuVlm_Devoir.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

TBaseXiVlm* BaseDevoirs() { return BaseXiVlm::BaseXiCourante(); }

// The pupil's mark row of the current assignment when the conditions of a
// counted mark hold (see EleveANote).
const TypeNoteDEleve* NoteRetenueDeLEleveCourant(uint32_t ANumeroClasse) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return nullptr;
  const uint32_t numeroDevoir = OutilsCurseur::NumeroCourant(base->XiDevoir());
  const uint32_t eleve = OutilsCurseur::NumeroCourant(base->XiEleve());
  const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), numeroDevoir);
  if (devoir == nullptr || eleve == 0) return nullptr;
  const uint32_t classe = base->RequetesEleve()->ClasseDEleveALaDate(eleve, devoir->DateDevoir);
  if (classe == 0 || (ANumeroClasse != 0 && classe != ANumeroClasse)) return nullptr;
  if (!VlmPeriodeNotation::DevoirRetenu(numeroDevoir, &classe, devoir->DateDevoir)) return nullptr;
  return RecordSiExiste(*base->XiNoteDEleve(), base->XiNoteDEleve()->NumeroNote(numeroDevoir, eleve));
}

// The link check of the repair: the assignment must be linked to S, or be
// given S when it is linked to one of S's children, or get a link to S.
void VerifierLienDevoirService(uint32_t ADevoir, uint32_t AService) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base->XiRelationDevoirService()->NumeroRelation(ADevoir, AService) != 0) return;
  if (TDevoir::LieAuUnServiceFilsDuServiceNumero(ADevoir, AService)) {
    ServiceTrv_Devoir::ModifierServiceDevoir(ADevoir, AService);
    return;
  }
  const TypeService* service = RecordSiExiste(*base->XiService(), AService);
  const TypeGenreNotation genre = service != nullptr && base->XiClasse()->ArticleExiste(service->NumeroClasse)
                                      ? base->XiClasse()->GetGenreNotation(service->NumeroClasse)
                                      : TypeGenreNotation::Aucun;
  ServiceTrv_RelationDevoirService::AffecterDevoirAuService(ADevoir, AService,
                                                            VlmPeriodeNotation::PremierePeriodeDeGenre(genre), 0);
}

// A test's average and deviations, weighted by its coefficient, and its
// coefficient added to its teacher's totals for its subject group.
void AjouterDevoirAuxTotaux(const TypeDevoir& ADevoir, TypeRelationProfMetaMatiere& ARelation) {
  const auto ajouter = [&](TypeLongNote& ATotal, TypeNote AValeur) {
    ATotal = Type_Note::AjouterNotes(ATotal, Type_Note::MultiplierNotes(AValeur, ADevoir.Coefficient));
  };
  ajouter(ARelation.Moyennes, ADevoir.Moyenne);
  ajouter(ARelation.EcartsSup, ADevoir.EcartSup);
  ajouter(ARelation.EcartsInf, ADevoir.EcartInf);
  ARelation.Coefficients =
      Type_Note::AjouterNotes(ARelation.Coefficients, static_cast<TypeLongNote>(ADevoir.Coefficient));
}

// AVisiteur given the number of each test of the teacher's services, the
// tests' cursor kept as it was.
void ParcourirDevoirsDuProfesseur(TBaseXiVlm& ABase, uint32_t ANumeroProfesseur,
                                  const std::function<void(uint32_t)>& AVisiteur) {
  TGardeCurseur gardeDevoirs(ABase.XiDevoir());
  TService::ParcourirServicesDuProfesseur(ANumeroProfesseur, [&] {
    ServiceTrv_SousMatiere::ParcourirDevoirsDuService(
        [&] {
          AVisiteur(OutilsCurseur::NumeroCourant(ABase.XiDevoir()));
          return false;
        },
        false, TypeEnsembleCardinal(), false, false, false, false);
    return false;
  });
}

}  // namespace

namespace VlmDevoir {

bool NoteDeLEleve(uint32_t ANumeroDevoir, uint32_t ANumeroEleve) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return false;
  const uint32_t note = base->XiNoteDEleve()->NumeroNote(ANumeroDevoir, ANumeroEleve);
  return note != 0 && base->XiNoteDEleve()->GestionCourant()->Acceder(note);
}

uint32_t JeuCoefficientDeLEleveNumero(uint32_t ANumeroEleve, uint32_t ANumeroPeriode) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return 0;
  // The predefined periods share the set stored for the first one.
  const uint32_t periode = ANumeroPeriode >= cPeriodeTrimestre1 && ANumeroPeriode <= cPeriodeAnnuelle
                               ? cPeriodeTrimestre1
                               : ANumeroPeriode;
  TXiRelationEleveJeuCoefficient& liens = *base->XiRelationEleveJeuCoefficient();
  const TypeRelationEleveJeuCoefficient* lien =
      RecordSiExiste(liens, NumeroDeCle(liens.FIndexElevePeriode, {ANumeroEleve, periode}));
  return lien != nullptr ? lien->NumeroJeuCoefficient : 0;
}

uint32_t JeuCoefficientDeLEleve(uint32_t ANumeroPeriode) {
  TBaseXiVlm* base = BaseDevoirs();
  return base != nullptr ? JeuCoefficientDeLEleveNumero(OutilsCurseur::NumeroCourant(base->XiEleve()), ANumeroPeriode)
                         : 0;
}

bool EleveANoteNumerique(uint32_t ANumeroClasse) {
  const TypeNoteDEleve* note = NoteRetenueDeLEleveCourant(ANumeroClasse);
  return note != nullptr && Type_Note::EstNoteNumerique(note->Note);
}

bool EleveANote(uint32_t ANumeroClasse) { return NoteRetenueDeLEleveCourant(ANumeroClasse) != nullptr; }

bool ParcourirDevoirs(const TypeFonctionParcours& AVisiteur) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return false;
  TXiDevoir& devoirs = *base->XiDevoir();
  TGardeCurseur garde(&devoirs);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeDevoir>(devoirs.GestionCourant(), devoirs.IndexCreation(),
                                                                [&](const TypeDevoir&) { return AVisiteur(); });
}

bool ParcourirNotesDuDevoir(const TypeFonctionParcours& AVisiteur, bool AAvecEleves) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return false;
  TXiNoteDEleve& notes = *base->XiNoteDEleve();
  TGardeCurseur gardeNotes(&notes);
  TGardeCurseur gardeEleves(base->XiEleve());
  const TypeListeCardinal numeros = notes.NumerosNotesDeDevoir(OutilsCurseur::NumeroCourant(base->XiDevoir()));
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeNoteDEleve* note = RecordSiExiste(notes, numeros.Element(i));
    if (note == nullptr) continue;
    notes.GestionCourant()->Acceder(numeros.Element(i));
    if (AAvecEleves) base->XiEleve()->GestionCourant()->Acceder(note->NumeroEleve);
    if (AVisiteur()) return true;
  }
  return false;
}

bool ParcourirNotesEtElevesDuDevoir(const TypeFonctionParcours& AVisiteur, const TypeEnsembleCardinal* AEleves) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return false;
  return ParcourirNotesDuDevoir(
      [&] {
        if (AEleves != nullptr && !AEleves->Contient(OutilsCurseur::NumeroCourant(base->XiEleve()))) return false;
        return AVisiteur();
      },
      true);
}

void AjouterStatistiquesDuDevoir(uint32_t ANumeroDevoir) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return;
  TypeDevoir devoir;
  if (!base->XiDevoir()->TryLireArticle(ANumeroDevoir, devoir) || !Type_Note::EstNoteNumerique(devoir.Moyenne)) return;
  const uint32_t numero = TRelationProfMetaMatiere::NumeroRelationDuDevoir(ANumeroDevoir);
  TypeRelationProfMetaMatiere relation;
  if (numero == 0 || !base->XiRelationProfMetaMatiere()->TryLireArticle(numero, relation)) return;
  AjouterDevoirAuxTotaux(devoir, relation);
  ServiceTrv_RelationProfMetaMatiere::ModifierRelation(numero, relation);
}

void RecalculerStatistiquesDuProfesseur(uint32_t ANumeroProfesseur) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return;
  ParcourirDevoirsDuProfesseur(*base, ANumeroProfesseur, [&](uint32_t ANumeroDevoir) {
    AjouterStatistiquesDuDevoir(ANumeroDevoir);
  });
}

void CumulerStatistiquesDevoirsProfesseur(uint32_t ANumeroProfesseur) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr || ANumeroProfesseur == 0) return;
  TXiRelationProfMetaMatiere& relations = *base->XiRelationProfMetaMatiere();
  // Relation number -> its record with the totals being summed.
  std::map<uint32_t, TypeRelationProfMetaMatiere> totaux;
  const auto entree = [&](uint32_t ANumero) -> TypeRelationProfMetaMatiere* {
    auto trouve = totaux.find(ANumero);
    if (trouve == totaux.end()) {
      TypeRelationProfMetaMatiere relation;
      if (ANumero == 0 || !relations.TryLireArticle(ANumero, relation)) return nullptr;
      relation.Moyennes = 0;
      relation.EcartsSup = 0;
      relation.EcartsInf = 0;
      relation.Coefficients = 0;
      trouve = totaux.emplace(ANumero, relation).first;
    }
    return &trouve->second;
  };
  const TypeListeCardinal existantes = relations.NumerosRelationsDeProfesseur(ANumeroProfesseur);
  for (int32_t i = 0; i < existantes.Count(); ++i) entree(existantes.Element(i));
  ParcourirDevoirsDuProfesseur(*base, ANumeroProfesseur, [&](uint32_t ANumeroDevoir) {
    TypeDevoir devoir;
    if (!base->XiDevoir()->TryLireArticle(ANumeroDevoir, devoir) || !Type_Note::EstNoteNumerique(devoir.Moyenne))
      return;
    if (TypeRelationProfMetaMatiere* relation = entree(TRelationProfMetaMatiere::NumeroRelationDuDevoir(ANumeroDevoir)))
      AjouterDevoirAuxTotaux(devoir, *relation);
  });
  for (auto& [numero, relation] : totaux) {
    TypeRelationProfMetaMatiere actuelle;
    if (!relations.TryLireArticle(numero, actuelle)) continue;
    if (actuelle.Moyennes == relation.Moyennes && actuelle.EcartsSup == relation.EcartsSup &&
        actuelle.EcartsInf == relation.EcartsInf && actuelle.Coefficients == relation.Coefficients)
      continue;
    ServiceTrv_RelationProfMetaMatiere::ModifierRelation(numero, relation);
  }
}

void NettoyerRelationsDevoirService() {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  TDynArray<uint32_t> numeros;
  liens.GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numero);
    if (lien == nullptr) continue;
    if (!base->XiDevoir()->ArticleExiste(lien->NumeroDevoir) || !base->XiService()->ArticleExiste(lien->NumeroService))
      ServiceTrv_RelationDevoirService::DetruireLien(numero);
  }
}

namespace {

// The repair of the assessments' links; an assessment left with no link to
// a live service is deleted only with ASupprimerSansService.
void ReparerLiensDesDevoirs(bool AAvecRemiseAZero, bool ASupprimerSansService) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return;
  TXiDevoir& devoirs = *base->XiDevoir();
  TXiService& services = *base->XiService();
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  TGardeCurseur garde(&devoirs);
  TSuppressionsApresChargement suppressions(&devoirs, rsDomaineJournalDevoir);
  for (uint32_t d = 1; d <= devoirs.PlusGrandNumero(); ++d) {
    const TypeDevoir* devoir = RecordSiExiste(devoirs, d);
    if (devoir == nullptr) continue;
    devoirs.GestionCourant()->Acceder(d);
    uint32_t premierServiceExistant = 0;
    const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(d);
    for (int32_t i = 0; i < numeros.Count() && premierServiceExistant == 0; ++i) {
      const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
      if (lien != nullptr && services.ArticleExiste(lien->NumeroService)) premierServiceExistant = lien->NumeroService;
    }
    if (premierServiceExistant == 0) {
      if (ASupprimerSansService) {
        suppressions.Ajouter(d, LoadResString(rsDomaineRaisonDevoirSansService));
        ServiceTrv_Devoir::SupprimerDevoir(d);
      } else if (AAvecRemiseAZero && devoir->ModificationClient) {
        ServiceTrv_Devoir::ModifierModificationClient(d, false);
      }
      continue;
    }
    if (!services.ArticleExiste(devoir->NumeroService)) {
      const TypeService* lie = RecordSiExiste(services, premierServiceExistant);
      uint32_t cible = premierServiceExistant;
      if (lie->NumeroGroupe != 0) {
        const uint32_t pere = services.NumeroServicePere(premierServiceExistant);
        if (pere != 0) cible = pere;
      }
      ServiceTrv_Devoir::ModifierServiceDevoir(d, cible);
      devoir = RecordSiExiste(devoirs, d);
      if (devoir == nullptr) continue;
    }
    const uint32_t numeroService = devoir->NumeroService;
    const TypeService* service = RecordSiExiste(services, numeroService);
    if (service != nullptr && service->NumeroClasse != 0) {
      VerifierLienDevoirService(d, numeroService);
    } else if (service != nullptr) {
      const TypeListeCardinal fils = services.NumerosServicesFils(numeroService);
      for (int32_t i = 0; i < fils.Count(); ++i)
        if (fils.Element(i) != numeroService) VerifierLienDevoirService(d, fils.Element(i));
    }
    devoir = RecordSiExiste(devoirs, d);
    if (AAvecRemiseAZero && devoir != nullptr && devoir->ModificationClient)
      ServiceTrv_Devoir::ModifierModificationClient(d, false);
  }
  suppressions.Journaliser();
}

}  // namespace

void CorrigerLiensDesDevoirs(bool AAvecRemiseAZero) { ReparerLiensDesDevoirs(AAvecRemiseAZero, true); }

void RetablirRelationsDevoirsServices(bool AAvecRemiseAZero) { ReparerLiensDesDevoirs(AAvecRemiseAZero, false); }

void CorrigerLiensDesDevoirsApresChargement() {
  if (ServiceTrv_RelationPeriodeNotationClasse::ConversionEnCours()) CorrigerLiensDesDevoirs(false);
}

}  // namespace VlmDevoir

bool TDevoir::NotationClotureePourLeDevoirNumero(uint32_t ANumero) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ANumero);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien == nullptr) continue;
    TRequetesServiceNotation& notation = *base->RequetesServiceNotation();
    if (notation.PeriodeDuService(lien->NumeroPeriodeNotationPrincipale, lien->NumeroService) ||
        notation.PeriodeDuService(lien->NumeroPeriodeNotationSecondaire, lien->NumeroService))
      return true;
  }
  return false;
}

bool TDevoir::DevoirNumeroModifieDansTessarin(uint32_t ANumero) {
  TBaseXiVlm* base = BaseDevoirs();
  const TypeDevoir* devoir = base != nullptr ? RecordSiExiste(*base->XiDevoir(), ANumero) : nullptr;
  return devoir != nullptr && devoir->ModificationClient;
}

void TDevoir::ListeDevoirsDeLaPeriodeActive(TypeListeCardinal& AListe) {
  AListe.Vider();
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return;
  TXiDevoir& devoirs = *base->XiDevoir();
  for (uint32_t d = 1; d <= devoirs.PlusGrandNumero(); ++d) {
    const TypeDevoir* devoir = RecordSiExiste(devoirs, d);
    if (devoir != nullptr && devoir->EstExtraitPeriode) AListe.Ajouter(d);
  }
}

bool TDevoir::LieAuUnServiceFilsDuServiceNumero(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
  TBaseXiVlm* base = BaseDevoirs();
  if (base == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ANumeroDevoir);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien != nullptr && lien->NumeroService != ANumeroService &&
        base->XiService()->NumeroServicePere(lien->NumeroService) == ANumeroService)
      return true;
  }
  return false;
}

Chaine TDevoir::StrBareme(uint32_t ANumero) {
  TBaseXiVlm* base = BaseDevoirs();
  const TypeDevoir* devoir = base != nullptr ? RecordSiExiste(*base->XiDevoir(), ANumero) : nullptr;
  if (devoir == nullptr) return Chaine();
  // A whole scale is written without decimals ("/20").
  return u"/" + Type_Note::NoteEnChaine(devoir->Bareme, Type_Note::Centiemes(devoir->Bareme) != 0);
}

Chaine TDevoir::StrDateCreation(uint32_t ANumero) {
  TBaseXiVlm* base = BaseDevoirs();
  return base != nullptr && base->RequetesVisuDevoir() != nullptr ? base->RequetesVisuDevoir()->DateCreationDevoir(ANumero)
                                                                  : Chaine();
}
