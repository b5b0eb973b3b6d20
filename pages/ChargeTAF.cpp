#include "pages/ChargeTAF.h"

#include <algorithm>
#include <cmath>

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "domain/VlmTravailAFaire.h"
#include "foundation/EchapperUrl.h"
#include "foundation/FluxTexte.h"
#include "foundation/TypeEnsemble.h"
#include "pages/RessourcesPages.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_Places.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/RequetesVisuVlm_Groupe.h"
#include "queries/RequetesVisu_Professeur.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CLASSE(TObjChargeTAF, TObject, nullptr)

namespace {

constexpr char16_t cFinDeLigneChargeTAF[] = u"\r\n";

TDateTime JourChargeTAF(TDateTime ADate) { return std::floor(ADate); }

// What a homework of the list is attached to, when it can be read.
struct TTravailChargeTAF {
  const TypeTravailAFaire* Travail = nullptr;
  const TypeCahierDeTexte* Entree = nullptr;
  const TypeCours* Cours = nullptr;
  const TypeMatiere* Matiere = nullptr;
};

TTravailChargeTAF LireTravailChargeTAF(TBaseXiVlm* ABase, uint32_t ATravail) {
  TTravailChargeTAF lu;
  lu.Travail = RecordSiExiste(*ABase->XiTravailAFaire(), ATravail);
  if (lu.Travail == nullptr) return lu;
  lu.Entree = RecordSiExiste(*ABase->XiCahierDeTexte(), ABase->XiRelationCahierDeTexteElement()->NumeroCahierDeTexteDElement(
                                                            ATravail, tGECDT_TravailAFaire));
  if (lu.Entree == nullptr) return lu;
  lu.Cours = RecordSiExiste(*ABase->XiCours(), lu.Entree->NumeroCours);
  if (lu.Cours != nullptr) lu.Matiere = RecordSiExiste(*ABase->XiMatiere(), lu.Cours->NumeroMatiere);
  return lu;
}

// The absolute place of the entry's lesson (its course in the entry's
// first week); false when it cannot be read.
bool PlaceDeLeconChargeTAF(TBaseXiVlm* ABase, const TTravailChargeTAF& ALu, uint32_t& APlace) {
  if (ALu.Entree == nullptr || ALu.Cours == nullptr) return false;
  const uint32_t semaine = ALu.Entree->Domaine.PremiereSemaine();
  if (semaine == 0) return false;
  uint32_t place = 0;
  try {
    place = ABase->XiCours()->PlaceReelle(*ALu.Cours);
  } catch (const Exception&) {
    return false;
  }
  APlace = ABase->RequetesPlaces()->PlaceDeSemaine(place, int32_t(semaine));
  return true;
}

bool MemesNumeros(const TCardinalDynArray& A, const TCardinalDynArray& B) {
  if (A.Length() != B.Length()) return false;
  for (int32_t i = 0; i < A.Length(); ++i)
    if (A[i] != B[i]) return false;
  return true;
}

}  // namespace

TObjChargeTAF::TObjChargeTAF(TBaseXiVlm* ABaseXi) : FBaseXi(ABaseXi) {}

TCardinalDynArray TObjChargeTAF::ProfesseursTries(uint32_t ACours) {
  const TypeEnsembleCardinal professeurs = FBaseXi->XiRelationCoursRessource()->NumerosProfesseursDeCours(ACours);
  const TCardinalDynArray numeros = professeurs.VersTableau();
  TCardinalDynArray tries;
  FBaseXi->XiProfesseur()->FIndexNomPrenom->FiltrerEtTrierNumeros(numeros, tries, true);
  return tries;
}

int32_t TObjChargeTAF::ComparerTAF(uint32_t ATravail1, uint32_t ATravail2) {
  const TTravailChargeTAF a = LireTravailChargeTAF(FBaseXi, ATravail1);
  const TTravailChargeTAF b = LireTravailChargeTAF(FBaseXi, ATravail2);
  if (a.Matiere != nullptr && b.Matiere != nullptr) {
    const int32_t resultat = AnsiCompareText(a.Matiere->Libelle, b.Matiere->Libelle);
    if (resultat != 0) return resultat;
  }
  if (a.Cours != nullptr && b.Cours != nullptr) {
    const TCardinalDynArray professeursA = ProfesseursTries(a.Entree->NumeroCours);
    const TCardinalDynArray professeursB = ProfesseursTries(b.Entree->NumeroCours);
    if (professeursA.Length() > 0 && professeursB.Length() > 0) {
      TRequetesVisuProfesseur* noms = FBaseXi->RequetesVisuProfesseur();
      const int32_t resultat = AnsiCompareText(noms->NomProfesseurDeNumero(professeursA[0], MNP_Nom),
                                               noms->NomProfesseurDeNumero(professeursB[0], MNP_Nom));
      if (resultat != 0) return resultat;
    }
  }
  uint32_t placeA = 0, placeB = 0;
  if (PlaceDeLeconChargeTAF(FBaseXi, a, placeA) && PlaceDeLeconChargeTAF(FBaseXi, b, placeB) && placeA != placeB)
    return placeA < placeB ? -1 : 1;
  if (a.Travail != nullptr && b.Travail != nullptr && a.Travail->GenreTAF != b.Travail->GenreTAF)
    return a.Travail->GenreTAF < b.Travail->GenreTAF ? -1 : 1;
  return 0;
}

Chaine TObjChargeTAF::EcrirePiecesJointes(uint32_t ATravail, const TCallBackChiffrementUrl& ACallBack,
                                          uint32_t ANumeroSession, bool ALiensAvecNumeros) {
  Chaine html;
  TXiRelationDocumentJointTAF* relations = FBaseXi->XiRelationDocumentJointTAF();
  for (const uint32_t numeroRelation : relations->NumerosRelationsDeTravail(ATravail)) {
    const TypeRelationDocumentJointTAF* relation = RecordSiExiste(*relations, numeroRelation);
    if (relation == nullptr) continue;
    const TypeDocumentJoint* document = RecordSiExiste(*FBaseXi->XiDocumentJoint(), relation->NumeroDocumentJoint);
    if (document == nullptr) continue;
    Chaine lien;
    Chaine cible;
    if (ALiensAvecNumeros) {
      lien = u"DocJoint/" + IntToStr(int64_t(relation->NumeroDocumentJoint)) + u"/" +
             StringReplace(document->LienExterne.LibellePublie, u"\\", u"/", true, false);
      cible = u"_self";
    } else if (!TXiDocumentJoint::EstFichier(*document)) {
      // A web address has no file behind it: the link is the address.
      lien = document->LienExterne.AdressePhysique;
      cible = u"_blank";
    } else {
      const Chaine chemin =
          u"FichiersExternes/" +
          StringReplace(FBaseXi->XiFichierExterne()->GetChemin(document->LienExterne.NumeroFichierExterne, true),
                        u"\\", u"/", true, false);
      if (ACallBack) lien = ACallBack(chemin, ANumeroSession);
      cible = u"_blank";
    }
    html += Format(u"<a href=\"%s\" target=\"%s\">%s</a><br/>",
                   {Stockage::EchapperUrlPourcent(lien), cible, FluxTexte::EchapperHtml(document->LienExterne.LibellePublie, true)});
  }
  return html;
}

Chaine TObjChargeTAF::EcrireListe(TypeListeCardinal& ATravaux, bool AAvecPuces, const TCallBackChiffrementUrl& ACallBack,
                                  uint32_t ANumeroSession, bool ALiensAvecNumeros, bool AAvecLigneGroupe,
                                  TDateTime ADate) {
  if (ATravaux.Count() == 0) return {};
  std::vector<uint32_t> travaux;
  for (int32_t i = 0; i < ATravaux.Count(); ++i) travaux.push_back(ATravaux.Element(i));
  std::stable_sort(travaux.begin(), travaux.end(),
                   [this](uint32_t A, uint32_t B) { return ComparerTAF(A, B) < 0; });
  ATravaux.Vider();
  for (const uint32_t travail : travaux) ATravaux.Ajouter(travail);

  Chaine html = u"<div class=\"Espace\">";
  if (AAvecPuces) html += u"<ul style=\"margin: 0px; padding: 0px 0px 0px 20px;\">";
  bool jourOuvert = false;
  bool elementOuvert = false;
  bool premier = true;
  uint32_t matierePrecedente = 0;
  TCardinalDynArray professeursPrecedents;
  TDateTime jourPrecedent = -1;
  TRequetesVisuProfesseur* noms = FBaseXi->RequetesVisuProfesseur();
  for (const uint32_t travail : travaux) {
    const TTravailChargeTAF lu = LireTravailChargeTAF(FBaseXi, travail);
    if (lu.Travail == nullptr) continue;
    if (lu.Matiere != nullptr) {
      const TCardinalDynArray professeurs = ProfesseursTries(lu.Entree->NumeroCours);
      if (AAvecPuces && (premier || lu.Cours->NumeroMatiere != matierePrecedente ||
                         !MemesNumeros(professeurs, professeursPrecedents))) {
        if (jourOuvert) html += u"</div>";
        if (elementOuvert) html += u"</li>";
        html += u"<li><table style=\"float: left; width: 100%;\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
                u"<tr><td class=\"Gras Insecable\">";
        html += FluxTexte::EchapperHtml(lu.Matiere->Libelle, true);
        if (professeurs.Length() > 0) {
          Chaine texte;
          noms->ListeNomsProfesseurs(professeurs, professeurs.Length() - 1, MNP_Civ_Nom, u", ", false, false, texte);
          html += u"&nbsp;-&nbsp;" + FluxTexte::EchapperHtml(texte, true);
        }
        html += u"</td><td class=\"EspaceGauche\" style=\"width: 100%\"><hr></td></tr></table><br/>";
        jourOuvert = false;
        elementOuvert = true;
        premier = false;
        matierePrecedente = lu.Cours->NumeroMatiere;
        professeursPrecedents = professeurs;
        jourPrecedent = -1;
      }
      uint32_t place = 0;
      if (PlaceDeLeconChargeTAF(FBaseXi, lu, place)) {
        const TDateTime jour = FBaseXi->RequetesPlaces()->DateDePlace(place);
        if (jour != jourPrecedent) {
          if (jourOuvert) html += u"</div>";
          html += u"<div><div class=\"Espace Gras Italique\">";
          html += Format(LoadResString(VlmHttpChargeTAFDonneLe),
                         {FormatDateTime(u"dd/mm", jour),
                          int64_t(std::trunc(JourChargeTAF(ADate)) - std::trunc(JourChargeTAF(jour)))});
          html += u"</div>";
          jourOuvert = true;
          jourPrecedent = jour;
        }
      }
    }
    html += u"<table class=\"GrandEspaceGauche EspaceHaut\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
            u"<tr class=\"AlignementHaut\"><td>&nbsp;-&nbsp;</td>";
    bool ligneOuverte = false;
    const uint32_t groupe =
        lu.Cours != nullptr ? FBaseXi->XiRelationCoursRessource()->PremierGroupeDeCours(lu.Entree->NumeroCours) : 0;
    if (AAvecLigneGroupe && groupe != 0) {
      html += u"<td class=\"AlignementGauche Gras\">";
      html += FluxTexte::EchapperHtml(FBaseXi->RequetesVisuGroupe()->NomGroupeDeNumero(groupe), true);
      html += cFinDeLigneChargeTAF;
      html += u"</td></tr><tr class=\"AlignementHaut\">";
      ligneOuverte = true;
    }
    if (!lu.Travail->Libelle.empty()) {
      if (ligneOuverte) html += u"<td></td>";
      html += u"<td class=\"AlignementGauche\">";
      html += lu.Travail->Libelle;
      html += cFinDeLigneChargeTAF;
      html += u"</td></tr><tr class=\"AlignementHaut\">";
      ligneOuverte = true;
    }
    if (ligneOuverte) html += u"<td></td>";
    html += u"<td>" + EcrirePiecesJointes(travail, ACallBack, ANumeroSession, ALiensAvecNumeros) +
            u"</td></tr></table>";
  }
  if (jourOuvert) html += u"</div>";
  if (elementOuvert) html += u"</li>";
  if (AAvecPuces) html += u"</ul>";
  html += u"</div>";
  return html;
}

void TObjChargeTAF::TAFCoursPourLaDate(uint32_t ACours, bool ALiensAvecNumeros, Chaine& AHtml,
                                       const TCallBackChiffrementUrl& ACallBack, uint32_t ANumeroSession,
                                       TDateTime ADate) {
  const TDateTime jour = JourChargeTAF(ADate);
  TypeListeCardinal retenus = VlmUtilitaireHttpCahierDeTextes::TravauxDuJourDeCours(FBaseXi, ACours, jour);
  const bool avecGroupe = FBaseXi->XiRelationCoursRessource()->PremierGroupeDeCours(ACours) != 0;
  AHtml = EcrireListe(retenus, true, ACallBack, ANumeroSession, ALiensAvecNumeros, !avecGroupe, jour);
}

void TObjChargeTAF::TAFCoursPourLaDate(uint32_t ACours, bool ALiensAvecNumeros, Chaine& AHtml, TDateTime ADate) {
  TAFCoursPourLaDate(ACours, ALiensAvecNumeros, AHtml, TCallBackChiffrementUrl(), 0, ADate);
}

TypeListeCardinal TObjChargeTAF::TravauxDeCahierDeTexte(uint32_t ACahierDeTexte, TDateTime ADate) {
  TypeListeCardinal travaux;
  const TDateTime jour = JourChargeTAF(ADate);
  for (const uint32_t travail :
       FBaseXi->XiRelationCahierDeTexteElement()->NumerosElementsDeCahierDeTexte(ACahierDeTexte, tGECDT_TravailAFaire)) {
    const TypeTravailAFaire* record = RecordSiExiste(*FBaseXi->XiTravailAFaire(), travail);
    if (record != nullptr && JourChargeTAF(record->Date) == jour) travaux.Ajouter(travail);
  }
  return travaux;
}

void TObjChargeTAF::ChargeTAFPourLaDate(uint32_t ACours, bool ALiensAvecNumeros,
                                        std::vector<TypeResultChargeTravail>& AResultat,
                                        const TCallBackChiffrementUrl& ACallBack, uint32_t ANumeroSession,
                                        TDateTime ADate) {
  AResultat.clear();
  const TDateTime jour = JourChargeTAF(ADate);
  TXiRelationCoursRessource* liens = FBaseXi->XiRelationCoursRessource();
  TRequetesGroupe* requetesGroupe = FBaseXi->RequetesGroupe();
  std::vector<uint32_t> classes;
  const uint32_t groupeDuCours = liens->PremierGroupeDeCours(ACours);
  if (groupeDuCours != 0) {
    TypeEnsembleCardinal ensemble;
    requetesGroupe->ClassesDesElevesDeGroupe(groupeDuCours, ensemble, jour, jour);
    for (int32_t i = 0; i < ensemble.Count(); ++i) classes.push_back(ensemble.Element(i));
  } else if (const uint32_t classe = liens->PremiereClasseDeCours(ACours); classe != 0) {
    classes.push_back(classe);
  }
  // The classes by name in the French collation; the numbers break ties so
  // that two classes of the same name keep one order.
  TRequetesVisuClasse* nomsClasses = FBaseXi->RequetesVisuClasse();
  std::stable_sort(classes.begin(), classes.end(), [nomsClasses](uint32_t A, uint32_t B) {
    return AnsiCompareText(nomsClasses->NomClasseDeNumero(A), nomsClasses->NomClasseDeNumero(B)) < 0;
  });
  try {
    for (const uint32_t classe : classes) {
      TypeResultChargeTravail resultat;
      resultat.NumeroClasse = classe;
      TypeEnsembleCardinal groupes;
      requetesGroupe->GroupesDesElevesDeClasse(classe, groupes, jour, jour);
      TypeEnsembleCardinal cours = liens->NumerosCoursDeClasse(classe);
      for (int32_t i = 0; i < groupes.Count(); ++i) cours.Union(liens->NumerosCoursDeGroupe(groupes.Element(i)));
      TypeListeCardinal retenus;
      for (int32_t i = 0; i < cours.Count(); ++i) {
        const TypeCours* record = RecordSiExiste(*FBaseXi->XiCours(), cours.Element(i));
        if (record == nullptr || !FBaseXi->XiMatiere()->ArticleExiste(record->NumeroMatiere)) continue;
        const TypeListeCardinal cahiers = FBaseXi->XiCahierDeTexte()->NumerosCahiersDeTexteDeCours(cours.Element(i));
        for (int32_t j = 0; j < cahiers.Count(); ++j) {
          const TypeListeCardinal travaux = TravauxDeCahierDeTexte(cahiers.Element(j), jour);
          for (int32_t t = 0; t < travaux.Count(); ++t)
            if (TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(classe, travaux.Element(t)))
              retenus.Ajouter(travaux.Element(t));
        }
      }
      const Chaine liste = EcrireListe(retenus, true, ACallBack, ANumeroSession, ALiensAvecNumeros, true, jour);
      resultat.StrChargeTravail = u"<div class=\"Espace\"> " +
                                  (liste.empty() ? LoadResString(VlmHttpChargeTAFAucunTravail) : liste) + u"</div>";
      AResultat.push_back(std::move(resultat));
    }
  } catch (const ERangeError&) {
    // The entries built so far stand.
  }
}

void TObjChargeTAF::ChargeTAFPourLaDate(uint32_t ACours, bool ALiensAvecNumeros,
                                        std::vector<TypeResultChargeTravail>& AResultat, TDateTime ADate) {
  ChargeTAFPourLaDate(ACours, ALiensAvecNumeros, AResultat, TCallBackChiffrementUrl(), 0, ADate);
}
