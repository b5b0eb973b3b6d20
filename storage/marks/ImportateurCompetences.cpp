#include "storage/marks/ImportateurCompetences.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "foundation/CheminFichier.h"
#include "foundation/Fichier.h"
#include "platform/Conversions.h"
#include "platform/Environnement.h"
#include "platform/Format.h"
#include "queries/Requetes_SousItem.h"
#include "services/interfaces/ServiceTrv_Competence.h"
#include "services/interfaces/ServiceTrv_ElementPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_Palier.h"
#include "services/interfaces/ServiceTrv_PilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPalierPilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_SousItem.h"
#include "storage/common/RessourcesStockage.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TImportateurCompetences, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TImportateurCompetenceFactrory, TClasseFinalisable, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxBaseCompetence, TGestionnaireArticlesInitiauxTarvik, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPalier, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TImportateurCompetences* gImportateurCompetences = nullptr;
bool gImportateurCompetencesFinalisationEnregistree = false;
// The folder a new importer reads "competences.xml" from; empty: the
// program's own.
Chaine gDossierReferentielCompetences;

// An attribute, empty when absent.
Chaine ImportateurCompetencesAttribut(const TNoeudXml& ANoeud, ChaineVue ANom) {
  Chaine valeur;
  ANoeud.LireAttribut(ANom, valeur);
  return valeur;
}

// An integer attribute; 0 when absent, empty or not a number.
int32_t ImportateurCompetencesEntier(const TNoeudXml& ANoeud, ChaineVue ANom) {
  return StrToIntDef(ImportateurCompetencesAttribut(ANoeud, ANom), 0);
}

bool ImportateurCompetencesBooleen(const TNoeudXml& ANoeud, ChaineVue ANom) {
  return ImportateurCompetencesAttribut(ANoeud, ANom) == u"true";
}

// The children of a pillar, link or element node, which must all be
// elements: anything else (a comment, some text) means the file is not the
// reference the program knows.
std::vector<TNoeudXml> ImportateurCompetencesEnfants(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> enfants = ANoeud.Enfants();
  for (const TNoeudXml& enfant : enfants)
    if (!enfant.EstElement())
      throw EXMLDocError(Format(LoadResString(rsStockageReferentielCompetencesNoeudInattendu), {enfant.NomNoeud()}));
  return enfants;
}

TDynArray<uint32_t> ImportateurCompetencesNumeros(const TXi& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  return numeros;
}

bool ImportateurCompetencesPalierRelie(TXiRelationPalierPilierDeCompetence* ARelations, uint32_t ANumeroPalier,
                                       uint32_t ANumeroPilier) {
  for (uint32_t numero : ImportateurCompetencesNumeros(*ARelations)) {
    TypeRelationPalierPilierDeCompetence relation;
    ARelations->LireArticle(numero, relation);
    if ((ANumeroPalier != 0 && relation.NumeroPalier == ANumeroPalier) ||
        (ANumeroPilier != 0 && relation.NumeroPilierDeCompetence == ANumeroPilier))
      return true;
  }
  return false;
}

// The folder of the reference file, with its final separator: the one set
// by FixerDossierReferentiel, else the running program's.
Chaine ImportateurCompetencesDossierProgramme() {
  if (!gDossierReferentielCompetences.empty()) return gDossierReferentielCompetences;
  const Chaine chemin = CheminExecutable();
  const size_t position = chemin.find_last_of(u"/\\");
  return position == Chaine::npos ? Chaine() : chemin.substr(0, position + 1);
}

}  // namespace

namespace ImportateurCompetences {

TypeOrigineCreationPilier OrigineCreationDeCode(const Chaine& ACode) {
  struct Origine {
    const char16_t* Code;
    TypeOrigineCreationPilier Valeur;
  };
  static constexpr Origine cOrigines[] = {
      {cCodePilierLVE, OCPIL_LVE_A2},    {cCodePilierLANGFRANC, OCPIL_LANGFRANC}, {cCodePilierMATH, OCPIL_MATH},
      {cCodePilierINFCOM, OCPIL_INFCOM}, {cCodePilierB2ICollege, OCPIL_INFCOM},   {cCodePilierB2ILycee, OCPIL_INFCOM},
      {cCodePilierHUMAN, OCPIL_HUMAN},   {cCodePilierCIVIQ, OCPIL_CIVIQ},         {cCodePilierAUTOINI, OCPIL_AUTOINI},
      {cCodePilierCSCT, OCPIL_CSCT}};
  for (const Origine& o : cOrigines)
    if (ACode == o.Code) return o.Valeur;
  return OCPIL_Utilisateur;
}

bool EstHorsSocle(const Chaine& ACode) { return OrigineCreationDeCode(ACode) == OCPIL_Utilisateur; }

}  // namespace ImportateurCompetences

// ------------------------------------------------------------------ importer

TImportateurCompetences::TImportateurCompetences(TBaseXiTrv* ABaseXiTrv, bool AOlderOrdreWins, const Chaine& AFichier,
                                                 bool ASupprimer)
    : TObjetInterfacable(false), FAncienOrdreGagne(AOlderOrdreWins), FSupprimer(ASupprimer), FBaseXiTrv(ABaseXiTrv) {
  if (!TFile::Exists(AFichier)) throw EFileNotFoundException(AFichier);
  FDocument = TDocumentXml::Creer();
  FDocument.ChargerFichier(AFichier);
}

TImportateurCompetences::~TImportateurCompetences() {
  if (FSurDestruction != nullptr) FSurDestruction(this);
}

bool TImportateurCompetences::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TImportateurCompetences, IConvertisseurPostLecture>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TImportateurCompetences::TraiterPostLecture() { Importer(3, FSupprimer); }

int32_t TImportateurCompetences::Importer(int32_t AProfondeur, bool ASupprimer) {
  FSupprimer = ASupprimer;
  FPiliersImportes.Vider();
  FRelationsImportees.Vider();
  FElementsImportes.Vider();
  FCompetencesImportees.Vider();
  FSousItemsImportes.Vider();
  const std::vector<TNoeudXml> piliers = FDocument.Noeud().SelectionnerNoeuds(u"//PilierDeCompetence");
  try {
    ImporterPaliers();
    ImporterListePiliers(piliers, AProfondeur, nullptr);
    if (FSupprimer) SupprimerNonImportes();
  } catch (...) {
    FImportSocleComm = false;
    throw;
  }
  FImportSocleComm = false;
  return static_cast<int32_t>(piliers.size());
}

void TImportateurCompetences::ImporterPilier(const Chaine& ACode, int32_t AProfondeur) {
  FPiliersImportes.Vider();
  FRelationsImportees.Vider();
  FElementsImportes.Vider();
  FCompetencesImportees.Vider();
  FSousItemsImportes.Vider();
  ImporterListePiliers(FDocument.Noeud().SelectionnerNoeuds(u"//PilierDeCompetence"), AProfondeur, &ACode);
}

void TImportateurCompetences::ImporterPaliers() {
  FPaliersImportes.Vider();
  TXiPalier* paliers = FBaseXiTrv->XiPalier();
  IPtr<IServicePalier> service;
  ServiceTrv_Palier::ServicePalier(FBaseXiTrv->Services(), service);
  // Orders below every existing one park a level while two levels swap.
  int32_t ordreTemporaire = -1;
  for (uint32_t numero : ImportateurCompetencesNumeros(*paliers)) {
    TypePalier palier;
    paliers->LireArticle(numero, palier);
    ordreTemporaire = std::min(ordreTemporaire, palier.Ordre);
  }
  --ordreTemporaire;
  for (const TNoeudXml& noeud : FDocument.Noeud().SelectionnerNoeuds(u"//Palier")) {
    const Chaine code = ImportateurCompetencesAttribut(noeud, u"IDPalier");
    uint32_t numero = paliers->NumeroPalierDeCode(code);
    TypePalier palier;
    if (numero != 0) {
      paliers->LireArticle(numero, palier);
      if (palier.DepuisXML && !FImportSocleComm) continue;
    } else {
      paliers->InitialiserArticle(palier);
    }
    palier.Libelle = ImportateurCompetencesAttribut(noeud, u"Libelle");
    palier.Code = code;
    palier.Ordre = ImportateurCompetencesEntier(noeud, u"Ordre");
    palier.EquivalenceCadreEuropeen = ImportateurCompetencesAttribut(noeud, u"EquivalenceCadreEuropeen");
    palier.DepuisXML = FImportSocleComm;
    palier.IdLPC = ImportateurCompetencesAttribut(noeud, u"IdLPC");
    const uint32_t detenteur = paliers->NumeroPalierDOrdre(palier.Ordre);
    const bool echange = detenteur != 0 && detenteur != numero;
    if (echange) palier.Ordre = ordreTemporaire--;
    if (numero == 0)
      service->CreerSurModele(palier, numero);
    else
      service->Modifier(numero, palier);
    if (echange) service->EchangerOrdre(numero, detenteur);
    FPaliersImportes.Ajouter(numero);
  }
  // Elements made before levels existed belong to the level "P3".
  TXiElementPilierDeCompetence* elements = FBaseXiTrv->XiElementPilierDeCompetence();
  IPtr<IServiceElementPilierDeCompetence> serviceElements;
  for (uint32_t numero : ImportateurCompetencesNumeros(*elements)) {
    TypeElementPilierDeCompetence element;
    elements->LireArticle(numero, element);
    if (element.NumeroPalier != 0) continue;
    if (!serviceElements)
      ServiceTrv_ElementPilierDeCompetence::ServiceElementPilierDeCompetence(FBaseXiTrv->Services(), serviceElements);
    serviceElements->ModifierPalier(numero, paliers->NumeroPalierP3());
  }
}

void TImportateurCompetences::ImporterListePiliers(const std::vector<TNoeudXml>& ANoeuds, int32_t AProfondeur,
                                                   const Chaine* AFiltre) {
  TXiPilierDeCompetence* piliers = FBaseXiTrv->XiPilierDeCompetence();
  TXiPalier* paliers = FBaseXiTrv->XiPalier();
  TXiRelationPalierPilierDeCompetence* relations = FBaseXiTrv->XiRelationPalierPilierDeCompetence();
  IPtr<IServicePilierDeCompetence> service;
  ServiceTrv_PilierDeCompetence::ServicePilierDeCompetence(FBaseXiTrv->Services(), service);
  IPtr<IServiceRelationPalierPilierDeCompetence> serviceRelations;
  ServiceTrv_RelationPalierPilierDeCompetence::ServiceRelationPalierPilierDeCompetence(FBaseXiTrv->Services(),
                                                                                       serviceRelations);
  int32_t maximum = -1;
  int32_t minimum = 0;
  for (uint32_t numero : ImportateurCompetencesNumeros(*piliers)) {
    TypePilierDeCompetence pilier;
    piliers->LireArticle(numero, pilier);
    maximum = std::max(maximum, pilier.Ordre);
    minimum = std::min(minimum, pilier.Ordre);
  }
  ++maximum;
  --minimum;
  for (const TNoeudXml& noeud : ANoeuds) {
    const Chaine code = ImportateurCompetencesAttribut(noeud, u"Code");
    if (AFiltre != nullptr && code != *AFiltre) continue;
    const Chaine libelle = ImportateurCompetencesAttribut(noeud, u"Libelle");
    const Chaine libelleCourt = ImportateurCompetencesAttribut(noeud, u"LibelleCourt");
    const int32_t ordre = ImportateurCompetencesEntier(noeud, u"Ordre");
    uint32_t numero = piliers->ChercherParCode(code, true);
    if (numero == 0) {
      if (const uint32_t detenteur = piliers->NumeroPilierDOrdre(ordre); detenteur != 0)
        service->ModifierOrdre(detenteur, minimum--);
      service->Creer(libelle, libelleCourt, code, ordre, ImportateurCompetences::OrigineCreationDeCode(code), true,
                     numero);
    } else {
      TypePilierDeCompetence pilier;
      piliers->LireArticle(numero, pilier);
      // A pillar of the user's own that an earlier import brought is not
      // the reference's to change.
      if (pilier.DepuisXML && ImportateurCompetences::EstHorsSocle(pilier.Code)) continue;
      if (!pilier.DepuisXML || FImportSocleComm) {
        service->ModifierCode(numero, code);
        service->ModifierLibelle(numero, libelle);
        service->ModifierLibelleCourt(numero, libelleCourt);
        int32_t ordreFinal = ordre;
        if (const uint32_t detenteur = piliers->NumeroPilierDOrdre(ordre); detenteur != 0) {
          ++maximum;
          if (FAncienOrdreGagne) {
            ordreFinal = maximum;
          } else {
            try {
              service->ModifierOrdre(detenteur, maximum);
            } catch (...) {
              // The displaced pillar keeps its order; the move of the
              // imported one is then refused and reported below.
            }
          }
        }
        service->ModifierOrdre(numero, ordreFinal);
      }
    }
    FPiliersImportes.Ajouter(numero);
    const bool reference = code != u"P8";
    for (const TNoeudXml& noeudRelation : ImportateurCompetencesEnfants(noeud)) {
      const uint32_t palier = paliers->NumeroPalierDeCode(ImportateurCompetencesAttribut(noeudRelation, u"IDPalier"));
      uint32_t relation = relations->NumeroRelation(palier, numero);
      TypeRelationPalierPilierDeCompetence existante{};
      if (relation != 0) relations->LireArticle(relation, existante);
      if (relation == 0 || !existante.DepuisXML || FImportSocleComm) {
        TypeRelationPalierPilierDeCompetence lien = existante;
        lien.NumeroPalier = palier;
        lien.NumeroPilierDeCompetence = numero;
        lien.LectureSeule = ImportateurCompetencesBooleen(noeudRelation, u"LectureSeule");
        lien.AvecSousItems = false;
        lien.ReferenceBO = ImportateurCompetencesAttribut(noeudRelation, u"ReferenceBO");
        lien.AvecValidationDomaine = false;
        lien.DepuisXML = true;
        lien.IdLPC = ImportateurCompetencesAttribut(noeudRelation, u"IdLPC");
        lien.CodeNOTANET = ImportateurCompetencesAttribut(noeudRelation, u"CodeNOTANET");
        lien.OrdreDansPalier = ordre;
        if (const uint32_t autre = relations->NumeroRelationDOrdre(palier, ordre); autre != 0 && autre != relation) {
          TypeRelationPalierPilierDeCompetence deplacee;
          relations->LireArticle(autre, deplacee);
          deplacee.OrdreDansPalier = relations->ProchainOrdreDansPalier(palier);
          serviceRelations->Modifier(autre, deplacee);
        }
        if (relation == 0)
          serviceRelations->Creer(lien.NumeroPalier, lien.NumeroPilierDeCompetence, lien.LectureSeule,
                                  lien.AvecSousItems, lien.AvecValidationDomaine, lien.ReferenceBO, lien.DepuisXML,
                                  lien.IdLPC, lien.CodeNOTANET, lien.OrdreDansPalier, relation);
        else
          serviceRelations->Modifier(relation, lien);
      }
      FRelationsImportees.Ajouter(relation);
      if (numero != 0 && palier != 0 && AProfondeur >= 1)
        ImporterElements(noeudRelation, numero, palier, relation, AProfondeur, reference);
    }
  }
}

void TImportateurCompetences::ImporterElements(const TNoeudXml& ANoeudRelation, uint32_t ANumeroPilier,
                                               uint32_t ANumeroPalier, uint32_t ANumeroRelation, int32_t AProfondeur,
                                               bool AReference) {
  TXiElementPilierDeCompetence* elements = FBaseXiTrv->XiElementPilierDeCompetence();
  IPtr<IServiceElementPilierDeCompetence> service;
  ServiceTrv_ElementPilierDeCompetence::ServiceElementPilierDeCompetence(FBaseXiTrv->Services(), service);
  for (const TNoeudXml& noeud : ImportateurCompetencesEnfants(ANoeudRelation)) {
    const int32_t ordre = ImportateurCompetencesEntier(noeud, u"Ordre");
    const Chaine libelle = ImportateurCompetencesAttribut(noeud, u"Libelle");
    uint32_t numero = elements->NumeroElementDePilierPalierOrdre(ANumeroPilier, ANumeroPalier, ordre);
    if (numero == 0) {
      TypeElementPilierDeCompetence element;
      elements->InitialiserArticle(element);
      element.CodeReference = ImportateurCompetencesAttribut(noeud, u"CodeReference");
      element.Ordre = ordre;
      element.Libelle = libelle;
      element.NumeroPilierDeCompetence = ANumeroPilier;
      element.NumeroPalier = ANumeroPalier;
      try {
        service->CreerSurModele(element, numero);
      } catch (...) {
        // An element the service refuses is left out; its competences are
        // still looked at (they then belong to no element).
        numero = 0;
      }
    } else {
      TypeElementPilierDeCompetence element;
      elements->LireArticle(numero, element);
      if (!element.DepuisXML || FImportSocleComm) service->ModifierLibelle(numero, libelle);
    }
    FElementsImportes.Ajouter(numero);
    if (AProfondeur >= 2) ImporterCompetences(noeud, numero, ANumeroRelation, AProfondeur, AReference);
  }
}

void TImportateurCompetences::ImporterCompetences(const TNoeudXml& ANoeudElement, uint32_t ANumeroElement,
                                                  uint32_t ANumeroRelation, int32_t AProfondeur, bool AReference) {
  TXiCompetence* competences = FBaseXiTrv->XiCompetence();
  IPtr<IServiceCompetence> service;
  ServiceTrv_Competence::ServiceCompetence(FBaseXiTrv->Services(), service);
  int32_t maximum = -1;
  for (uint32_t numero : ImportateurCompetencesNumeros(*competences)) {
    TypeCompetence competence;
    competences->LireArticle(numero, competence);
    if (competence.NumeroElementPilierDeCompetence == ANumeroElement) maximum = std::max(maximum, competence.Ordre);
  }
  ++maximum;
  // A row of the element that holds the order moves to the end (or, when
  // the older order wins, the record does).
  auto conflitOrdre = [&](TypeCompetence& ACompetence) {
    const uint32_t detenteur = competences->NumeroCompetenceDElementOrdre(ANumeroElement, ACompetence.Ordre);
    if (detenteur == 0) return;
    const int32_t libre = maximum++;
    if (FAncienOrdreGagne) {
      ACompetence.Ordre = libre;
      return;
    }
    TypeCompetence deplacee;
    competences->LireArticle(detenteur, deplacee);
    deplacee.Ordre = libre;
    try {
      service->ModifierSurModele(detenteur, deplacee);
    } catch (...) {
      // The write of the record then meets the order still taken.
    }
  };
  for (const TNoeudXml& noeud : ImportateurCompetencesEnfants(ANoeudElement)) {
    const Chaine identifiant = ImportateurCompetencesAttribut(noeud, u"ID");
    uint32_t numero = competences->NumeroCompetenceDIdCompetence(identifiant);
    auto remplir = [&](TypeCompetence& ACompetence) {
      ACompetence.NumeroElementPilierDeCompetence = ANumeroElement;
      ACompetence.Ordre = ImportateurCompetencesEntier(noeud, u"Ordre");
      ACompetence.CodeReference = ImportateurCompetencesAttribut(noeud, u"CodeReference");
      ACompetence.Libelle = ImportateurCompetencesAttribut(noeud, u"LibelleEtendu");
      ACompetence.IdCompetence = identifiant;
      ACompetence.IdLPC = ImportateurCompetencesAttribut(noeud, u"IdLPC");
    };
    try {
      if (numero == 0) {
        TypeCompetence competence;
        competences->InitialiserArticle(competence);
        remplir(competence);
        conflitOrdre(competence);
        service->CreerSurModele(competence, numero);
      } else {
        TypeCompetence stockee;
        competences->LireArticle(numero, stockee);
        if (!stockee.DepuisXML || FImportSocleComm) {
          TypeCompetence competence = stockee;
          remplir(competence);
          if (competence != stockee) {
            conflitOrdre(competence);
            service->ModifierSurModele(numero, competence);
          }
        }
      }
    } catch (...) {
      // A competence the service refuses is left out with its sub-items.
      numero = 0;
    }
    if (numero == 0 || AProfondeur != 3) continue;
    FCompetencesImportees.Ajouter(numero);
    if (noeud.SelectionnerNoeuds(u".//SousItem").empty()) continue;
    IPtr<IServiceRelationPalierPilierDeCompetence> serviceRelations;
    ServiceTrv_RelationPalierPilierDeCompetence::ServiceRelationPalierPilierDeCompetence(FBaseXiTrv->Services(),
                                                                                         serviceRelations);
    serviceRelations->ModifierAvecSousItems(ANumeroRelation, true);
    ImporterSousItems(noeud, numero, AReference);
  }
}

void TImportateurCompetences::ImporterSousItems(const TNoeudXml& ANoeudCompetence, uint32_t ANumeroCompetence,
                                                bool AReference) {
  TXiSousItem* sousItems = FBaseXiTrv->XiSousItem();
  IPtr<IServiceSousItem> service;
  ServiceTrv_SousItem::ServiceSousItem(FBaseXiTrv->Services(), service);
  int32_t maximum = -1;
  for (uint32_t numero : sousItems->NumerosSousItemsDeCompetence(ANumeroCompetence)) {
    TypeSousItem sousItem;
    sousItems->LireArticle(numero, sousItem);
    maximum = std::max(maximum, sousItem.Ordre);
  }
  ++maximum;
  // The pillar of the competence: the sub-items of the computer-skills
  // pillar without a code of their own are numbered after it.
  TXiPilierDeCompetence* piliers = FBaseXiTrv->XiPilierDeCompetence();
  const uint32_t pilierINFCOM = piliers->GetPilierINFCOM();
  bool sousPilierINFCOM = false;
  TypeCompetence competence;
  TypeElementPilierDeCompetence element;
  if (pilierINFCOM != 0 && FBaseXiTrv->XiCompetence()->TryLireArticle(ANumeroCompetence, competence) &&
      FBaseXiTrv->XiElementPilierDeCompetence()->TryLireArticle(competence.NumeroElementPilierDeCompetence, element))
    sousPilierINFCOM = element.NumeroPilierDeCompetence == pilierINFCOM;
  for (const TNoeudXml& noeud : ANoeudCompetence.SelectionnerNoeuds(u".//SousItem")) {
    TypeSousItem sousItem{};
    sousItem.NumeroCompetence = ANumeroCompetence;
    sousItem.Libelle = ImportateurCompetencesAttribut(noeud, u"Libelle");
    if (!noeud.LireAttribut(u"Code", sousItem.Code) && sousPilierINFCOM)
      FBaseXiTrv->RequetesSousItem()->CodeNouveauSousItem(pilierINFCOM, sousItem.Code);
    sousItem.NumeroProfesseur = 0;
    sousItem.NumeroPersonnel = 0;
    sousItem.EstReferenceParBO = AReference;
    // A sub-item order that is not a number ends the import.
    sousItem.Ordre = StrToInt(ImportateurCompetencesAttribut(noeud, u"Ordre"));
    sousItem.Optionnel = ImportateurCompetencesBooleen(noeud, u"Optionnel");
    sousItem.IdSousItem = ImportateurCompetencesAttribut(noeud, u"ID");
    try {
      uint32_t numero = sousItems->NumeroSousItemDeCode(sousItem.Code);
      if (numero == 0) numero = sousItems->NumeroSousItemDOrdre(ANumeroCompetence, sousItem.Ordre);
      if (numero == 0) {
        service->CreerSurModele(sousItem, numero);
      } else {
        TypeSousItem stocke;
        sousItems->LireArticle(numero, stocke);
        if (!stocke.DepuisXML || FImportSocleComm) {
          sousItem.Ident = stocke.Ident;
          if (const uint32_t detenteur = sousItems->NumeroSousItemDOrdre(ANumeroCompetence, sousItem.Ordre);
              detenteur != 0) {
            const int32_t libre = maximum++;
            if (FAncienOrdreGagne) {
              sousItem.Ordre = libre;
            } else {
              TypeSousItem deplace;
              sousItems->LireArticle(detenteur, deplace);
              deplace.Ordre = libre;
              try {
                service->Modifier(detenteur, deplace);
              } catch (...) {
                // The write below then meets the order still taken.
              }
            }
          }
          service->Modifier(numero, sousItem);
        }
      }
      if (numero != 0) FSousItemsImportes.Ajouter(numero);
    } catch (...) {
      // A sub-item the service refuses is left out.
    }
  }
}

void TImportateurCompetences::SupprimerNonImportes() {
  TXiPalier* paliers = FBaseXiTrv->XiPalier();
  TXiPilierDeCompetence* piliers = FBaseXiTrv->XiPilierDeCompetence();
  TXiRelationPalierPilierDeCompetence* relations = FBaseXiTrv->XiRelationPalierPilierDeCompetence();
  TXiElementPilierDeCompetence* elements = FBaseXiTrv->XiElementPilierDeCompetence();
  TXiCompetence* competences = FBaseXiTrv->XiCompetence();
  TXiSousItem* sousItems = FBaseXiTrv->XiSousItem();
  TListeProxiesServicesInvocables* liste = FBaseXiTrv->Services();
  IPtr<IServiceRelationPalierPilierDeCompetence> serviceRelations;
  ServiceTrv_RelationPalierPilierDeCompetence::ServiceRelationPalierPilierDeCompetence(liste, serviceRelations);
  if (FImportSocleComm) {
    for (uint32_t numero : ImportateurCompetencesNumeros(*relations)) {
      TypeRelationPalierPilierDeCompetence relation;
      relations->LireArticle(numero, relation);
      if (relation.LectureSeule && relation.DepuisXML && !FRelationsImportees.Contient(numero))
        serviceRelations->Supprimer(numero);
    }
    IPtr<IServicePalier> servicePaliers;
    ServiceTrv_Palier::ServicePalier(liste, servicePaliers);
    for (uint32_t numero : ImportateurCompetencesNumeros(*paliers))
      if (!FPaliersImportes.Contient(numero) && !ImportateurCompetencesPalierRelie(relations, numero, 0))
        servicePaliers->Supprimer(numero);
    IPtr<IServicePilierDeCompetence> servicePiliers;
    ServiceTrv_PilierDeCompetence::ServicePilierDeCompetence(liste, servicePiliers);
    for (uint32_t numero : ImportateurCompetencesNumeros(*piliers))
      if (!FPiliersImportes.Contient(numero) && !ImportateurCompetencesPalierRelie(relations, 0, numero))
        servicePiliers->Supprimer(numero);
  }
  IPtr<IServiceElementPilierDeCompetence> serviceElements;
  IPtr<IServiceCompetence> serviceCompetences;
  IPtr<IServiceSousItem> serviceSousItems;
  ServiceTrv_ElementPilierDeCompetence::ServiceElementPilierDeCompetence(liste, serviceElements);
  ServiceTrv_Competence::ServiceCompetence(liste, serviceCompetences);
  ServiceTrv_SousItem::ServiceSousItem(liste, serviceSousItems);
  for (int32_t i = 0; i < FRelationsImportees.Count(); ++i) {
    const uint32_t numeroRelation = FRelationsImportees.Element(i);
    TypeRelationPalierPilierDeCompetence relation;
    if (numeroRelation == 0 || !relations->TryLireArticle(numeroRelation, relation)) continue;
    for (uint32_t numeroElement : ImportateurCompetencesNumeros(*elements)) {
      TypeElementPilierDeCompetence element;
      elements->LireArticle(numeroElement, element);
      if (element.NumeroPilierDeCompetence != relation.NumeroPilierDeCompetence ||
          element.NumeroPalier != relation.NumeroPalier)
        continue;
      if (!FElementsImportes.Contient(numeroElement)) {
        serviceElements->Supprimer(numeroElement);
        continue;
      }
      for (uint32_t numeroCompetence : ImportateurCompetencesNumeros(*competences)) {
        TypeCompetence competence;
        competences->LireArticle(numeroCompetence, competence);
        if (competence.NumeroElementPilierDeCompetence != numeroElement) continue;
        if (!FCompetencesImportees.Contient(numeroCompetence)) {
          serviceCompetences->Supprimer(numeroCompetence);
          continue;
        }
        for (uint32_t numeroSousItem : sousItems->NumerosSousItemsDeCompetence(numeroCompetence))
          if (!FSousItemsImportes.Contient(numeroSousItem)) serviceSousItems->Supprimer(numeroSousItem);
      }
    }
  }
}

// ------------------------------------------------------------------- factory

TImportateurCompetences* TImportateurCompetenceFactrory::GetImportateurCompetence(TBaseXiTrv* ABaseXiTrv,
                                                                                  bool AOlderOrdreWins,
                                                                                  bool AImportSocleComm) {
  if (gImportateurCompetences != nullptr && gImportateurCompetences->GetBaseXiTrv() != ABaseXiTrv) {
    TImportateurCompetences* ancien = gImportateurCompetences;
    gImportateurCompetences = nullptr;
    ancien->SetSurDestruction(nullptr);
    // A converter dictionary that holds it frees it itself.
    if (!ancien->ConfieAuDictionnaire()) delete ancien;
  }
  if (gImportateurCompetences == nullptr) {
    auto* importateur = new TImportateurCompetences(
        ABaseXiTrv, false,
        TPath::Make(ImportateurCompetencesDossierProgramme(), ImportateurCompetences::cFichierCompetences), true);
    importateur->SetSurDestruction(&TImportateurCompetenceFactrory::ResetFImportateur);
    gImportateurCompetences = importateur;
    if (!gImportateurCompetencesFinalisationEnregistree) {
      gImportateurCompetencesFinalisationEnregistree = true;
      EnregistrerFinalisation<TImportateurCompetenceFactrory>();
    }
  }
  gImportateurCompetences->SetAncienOrdreGagne(AOlderOrdreWins);
  gImportateurCompetences->SetImportSocleComm(AImportSocleComm);
  return gImportateurCompetences;
}

void TImportateurCompetenceFactrory::ResetFImportateur(TImportateurCompetences* ASender) {
  if (gImportateurCompetences == ASender) gImportateurCompetences = nullptr;
}

TImportateurCompetences* TImportateurCompetenceFactrory::Importateur() { return gImportateurCompetences; }

void TImportateurCompetenceFactrory::FixerDossierReferentiel(const Chaine& ADossier) {
  gDossierReferentielCompetences = ADossier;
  if (!ADossier.empty() && ADossier.back() != u'/') gDossierReferentielCompetences += u'/';
}

void TImportateurCompetenceFactrory::Finaliser() {
  TImportateurCompetences* importateur = gImportateurCompetences;
  gImportateurCompetences = nullptr;
  gImportateurCompetencesFinalisationEnregistree = false;
  if (importateur == nullptr) return;
  importateur->SetSurDestruction(nullptr);
  if (!importateur->ConfieAuDictionnaire()) delete importateur;
}

// ----------------------------------------------------------- default rows

void TGestionnaireArticlesInitiauxBaseCompetence::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  try {
    TImportateurCompetences* importateur =
        TImportateurCompetenceFactrory::GetImportateurCompetence(GetBaseXiTrv(), false, true);
    importateur->ImporterPaliers();
    importateur->Importer(3, false);
  } catch (...) {
    // A manager never raises: the new base then lacks the reference.
  }
}

void TGestionnaireArticlesInitiauxPalier::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0) return;
  try {
    TImportateurCompetenceFactrory::GetImportateurCompetence(GetBaseXiTrv(), false, true)->ImporterPaliers();
  } catch (...) {
    // A manager never raises: the new base then lacks the levels.
  }
}
