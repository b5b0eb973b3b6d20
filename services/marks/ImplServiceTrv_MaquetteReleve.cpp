#include "services/marks/ImplServiceTrv_MaquetteReleve.h"

#include <variant>

#include "base/BaseXiTrv.h"
#include "platform/Assertions.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceMaquetteReleve, IServiceMaquetteReleve, DescriptionServiceMaquetteReleve,
                         cMasqueClientsTrvEtVlm)

namespace {

using TChampMaquette = std::variant<Boolean TypeMaquetteReleve::*, Chaine TypeMaquetteReleve::*,
                                    TypeAffichageDestinataire TypeMaquetteReleve::*,
                                    TypeParamEsthetiqueReleve TypeMaquetteReleve::*, uint32_t TypeMaquetteReleve::*>;

struct TReglageMaquette {
  TChampMaquette Champ;
  Controle Verification;
};

// Every field a setter writes, in the interface's order, with the check
// made before the row is read. The hook keeps the built-in template's
// label (by which older stored forms recognise it), its ranking and its
// competence blocks as the base made them; the co-signature and the letter
// header are set without a check of their own, the read refusing a missing
// row. The four fields without a setter (the absence counts' boarding and
// half-board variants, the stamp, the origin) are absent.
const TReglageMaquette cReglagesMaquette[] = {
    {&TypeMaquetteReleve::Libelle, Controle::Modifiable},
    {&TypeMaquetteReleve::TitreReleve, Controle::Existence},
    {&TypeMaquetteReleve::AfficherEnteteEtablissement, Controle::Existence},
    {&TypeMaquetteReleve::NomEntete, Controle::Existence},
    {&TypeMaquetteReleve::AfficherDestinataire, Controle::Existence},
    {&TypeMaquetteReleve::DestinataireNomPlusPrenom, Controle::Existence},
    {&TypeMaquetteReleve::DestinataireFormatEnveloppe, Controle::Existence},
    {&TypeMaquetteReleve::AfficherCadreAdresse, Controle::Existence},
    {&TypeMaquetteReleve::AfficherConseilDeClasse, Controle::Existence},
    {&TypeMaquetteReleve::AfficherMEF, Controle::Existence},
    {&TypeMaquetteReleve::Afficher2ndPrenom, Controle::Existence},
    {&TypeMaquetteReleve::AfficherEffectif, Controle::Existence},
    {&TypeMaquetteReleve::AfficherSanction, Controle::Existence},
    {&TypeMaquetteReleve::AfficherPunition, Controle::Existence},
    {&TypeMaquetteReleve::AfficherRetard, Controle::Existence},
    {&TypeMaquetteReleve::AfficherAbsenceInjustifiees, Controle::Existence},
    {&TypeMaquetteReleve::AfficherHCoursManquees, Controle::Existence},
    {&TypeMaquetteReleve::AfficherAbsence, Controle::Existence},
    {&TypeMaquetteReleve::AfficherNaissance, Controle::Existence},
    {&TypeMaquetteReleve::AfficherPhotoEleve, Controle::Existence},
    {&TypeMaquetteReleve::AfficherNoNational, Controle::Existence},
    {&TypeMaquetteReleve::AfficherRegime, Controle::Existence},
    {&TypeMaquetteReleve::AfficherRedoublant, Controle::Existence},
    {&TypeMaquetteReleve::AfficherEtabPrecedent, Controle::Existence},
    {&TypeMaquetteReleve::AfficherProfPrincipal, Controle::Existence},
    {&TypeMaquetteReleve::AfficherCommentaire, Controle::Existence},
    {&TypeMaquetteReleve::AfficherCoefficients, Controle::Existence},
    {&TypeMaquetteReleve::AfficherMoyenneDevoirs, Controle::Existence},
    {&TypeMaquetteReleve::AfficheMoyennesAnneeEtPeriode, Controle::Existence},
    {&TypeMaquetteReleve::AfficheMoyennesInfEtSup, Controle::Existence},
    {&TypeMaquetteReleve::AfficherAppreciations, Controle::Existence},
    {&TypeMaquetteReleve::AfficherAppreciationParSousService, Controle::Existence},
    {&TypeMaquetteReleve::AfficherAppreciationPiedDeReleve, Controle::Existence},
    {&TypeMaquetteReleve::AppliquerOrdreMatiereBulletin, Controle::Existence},
    {&TypeMaquetteReleve::OrientationPortrait, Controle::Existence},
    {&TypeMaquetteReleve::AfficherSignature, Controle::Existence},
    {&TypeMaquetteReleve::AfficherNomSignataire, Controle::Existence},
    {&TypeMaquetteReleve::AfficherCoSignature, Controle::Aucun},
    {&TypeMaquetteReleve::AfficherNomCoSignataire, Controle::Aucun},
    {&TypeMaquetteReleve::AfficherDate, Controle::Existence},
    {&TypeMaquetteReleve::AfficherDateDevoir, Controle::Existence},
    {&TypeMaquetteReleve::AfficherMoyenneGenerale, Controle::Existence},
    {&TypeMaquetteReleve::AfficherMoyenneClasse, Controle::Existence},
    {&TypeMaquetteReleve::AfficherClassement, Controle::Modifiable},
    {&TypeMaquetteReleve::AfficherMention, Controle::Existence},
    {&TypeMaquetteReleve::TexteMention, Controle::Existence},
    {&TypeMaquetteReleve::AjoutMentionNoDePage, Controle::Existence},
    {&TypeMaquetteReleve::NomSignataire, Controle::Existence},
    {&TypeMaquetteReleve::NomCoSignataire, Controle::Aucun},
    {&TypeMaquetteReleve::EsthetiqueReleve, Controle::Existence},
    {&TypeMaquetteReleve::AfficherCompetences, Controle::Modifiable},
    {&TypeMaquetteReleve::AfficherItemsValides, Controle::Modifiable},
    {&TypeMaquetteReleve::AfficherEvaluations, Controle::Modifiable},
    {&TypeMaquetteReleve::NumeroEntete, Controle::Aucun},
};

Controle ControleDuChampDeMaquette(const TChampMaquette& AChamp) {
  for (const TReglageMaquette& reglage : cReglagesMaquette)
    if (reglage.Champ == AChamp) return reglage.Verification;
  // Each setter names a field of the table above.
  MK_ASSERT(false, u"champ de maquette sans réglage");
  return Controle::Existence;
}

// The field's check, then the row read, changed, written back (the table
// still checks the header reference).
template <class TValeur, class TChangement>
void ChangerMaquette(TXiMaquetteReleve& ATable, uint32_t ANumero, TValeur TypeMaquetteReleve::*AChamp,
                     TChangement&& AChangement) {
  TServiceLocal::Verifier(&ATable, ANumero, ControleDuChampDeMaquette(AChamp));
  ModificationSansControle(ATable, ANumero, std::forward<TChangement>(AChangement));
}

template <class TValeur>
void ReglerMaquette(TXiMaquetteReleve& ATable, uint32_t ANumero, TValeur TypeMaquetteReleve::*AChamp,
                    const TValeur& AValeur) {
  ChangerMaquette(ATable, ANumero, AChamp, [&](TypeMaquetteReleve& AMaquette) { AMaquette.*AChamp = AValeur; });
}

}  // namespace

TXiMaquetteReleve& TServiceMaquetteReleve::Xi() const { return *BaseTrv().XiMaquetteReleve(); }

void TServiceMaquetteReleve::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMaquetteReleve& AMaquette) { AMaquette.Libelle = ALibelle; });
}

void TServiceMaquetteReleve::ModifierLibelle(uint32_t ANumeroMaquetteReleve, const Chaine& ALibelle) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::Libelle, ALibelle);
}

void TServiceMaquetteReleve::ModifierTitreReleve(uint32_t ANumeroMaquetteReleve, const Chaine& ATitreReleve) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::TitreReleve, ATitreReleve);
}

void TServiceMaquetteReleve::ModifierAfficherEnteteEtablissement(uint32_t ANumeroMaquetteReleve,
                                                                 bool AAfficherEnteteEtablissement) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEnteteEtablissement,
                 Boolean(AAfficherEnteteEtablissement));
}

void TServiceMaquetteReleve::ModifierNomEntete(uint32_t ANumeroMaquetteReleve, const Chaine& ANomEntete) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NomEntete, ANomEntete);
}

void TServiceMaquetteReleve::ModifierDestinataireNomPlusPrenom(uint32_t ANumeroMaquetteReleve,
                                                               bool ADestinataireNomPlusPrenom) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::DestinataireNomPlusPrenom,
                 Boolean(ADestinataireNomPlusPrenom));
}

void TServiceMaquetteReleve::ModifierDestinataireFormatEnveloppe(uint32_t ANumeroMaquetteReleve,
                                                                 bool ADestinataireFormatEnveloppe) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::DestinataireFormatEnveloppe,
                 Boolean(ADestinataireFormatEnveloppe));
}

void TServiceMaquetteReleve::ModifierAfficherCadreAdresse(uint32_t ANumeroMaquetteReleve, bool AAfficherCadreAdresse) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCadreAdresse,
                 Boolean(AAfficherCadreAdresse));
}

void TServiceMaquetteReleve::ModifierAfficherConseilDeClasse(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficherConseilDeClasse) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherConseilDeClasse,
                 Boolean(AAfficherConseilDeClasse));
}

void TServiceMaquetteReleve::ModifierAfficherMEF(uint32_t ANumeroMaquetteReleve, bool AAfficherMEF) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMEF, Boolean(AAfficherMEF));
}

void TServiceMaquetteReleve::ModifierAfficher2ndPrenom(uint32_t ANumeroMaquetteReleve, bool AAfficher2ndPrenom) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::Afficher2ndPrenom, Boolean(AAfficher2ndPrenom));
}

void TServiceMaquetteReleve::ModifierAfficherEffectif(uint32_t ANumeroMaquetteReleve, bool AAfficherEffectif) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEffectif, Boolean(AAfficherEffectif));
}

void TServiceMaquetteReleve::ModifierAfficherSanction(uint32_t ANumeroMaquetteReleve, bool AAfficherSanction) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherSanction, Boolean(AAfficherSanction));
}

void TServiceMaquetteReleve::ModifierAfficherPunition(uint32_t ANumeroMaquetteReleve, bool AAfficherPunition) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherPunition, Boolean(AAfficherPunition));
}

void TServiceMaquetteReleve::ModifierAfficherRetard(uint32_t ANumeroMaquetteReleve, bool AAfficherRetard) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherRetard, Boolean(AAfficherRetard));
}

void TServiceMaquetteReleve::ModifierAfficherAbsenceInjustifiees(uint32_t ANumeroMaquetteReleve,
                                                                 bool AAfficherAbsenceInjustifiees) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAbsenceInjustifiees,
                 Boolean(AAfficherAbsenceInjustifiees));
}

void TServiceMaquetteReleve::ModifierAfficherHCoursManquees(uint32_t ANumeroMaquetteReleve,
                                                            bool AAfficherHCoursManquees) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherHCoursManquees,
                 Boolean(AAfficherHCoursManquees));
}

void TServiceMaquetteReleve::ModifierAfficherAbsence(uint32_t ANumeroMaquetteReleve, bool AAfficherAbsence) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAbsence, Boolean(AAfficherAbsence));
}

void TServiceMaquetteReleve::ModifierAfficherNaissance(uint32_t ANumeroMaquetteReleve, bool AAfficherNaissance) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNaissance, Boolean(AAfficherNaissance));
}

void TServiceMaquetteReleve::ModifierAfficherPhotoEleve(uint32_t ANumeroMaquetteReleve, bool AAfficherPhotoEleve) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherPhotoEleve, Boolean(AAfficherPhotoEleve));
}

void TServiceMaquetteReleve::ModifierAfficherNoNational(uint32_t ANumeroMaquetteReleve, bool AAfficherNoNational) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNoNational, Boolean(AAfficherNoNational));
}

void TServiceMaquetteReleve::ModifierAfficherRegime(uint32_t ANumeroMaquetteReleve, bool AAfficherRegime) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherRegime, Boolean(AAfficherRegime));
}

void TServiceMaquetteReleve::ModifierAfficherRedoublant(uint32_t ANumeroMaquetteReleve, bool AAfficherRedoublant) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherRedoublant, Boolean(AAfficherRedoublant));
}

void TServiceMaquetteReleve::ModifierAfficherEtabPrecedent(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherEtabPrecedent) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEtabPrecedent,
                 Boolean(AAfficherEtabPrecedent));
}

void TServiceMaquetteReleve::ModifierAfficherProfPrincipal(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherProfPrincipal) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherProfPrincipal,
                 Boolean(AAfficherProfPrincipal));
}

void TServiceMaquetteReleve::ModifierAfficherCommentaire(uint32_t ANumeroMaquetteReleve, bool AAfficherCommentaire) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCommentaire, Boolean(AAfficherCommentaire));
}

void TServiceMaquetteReleve::ModifierAfficherCoefficients(uint32_t ANumeroMaquetteReleve, bool AAfficherCoefficients) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCoefficients,
                 Boolean(AAfficherCoefficients));
}

void TServiceMaquetteReleve::ModifierAfficherMoyenneDevoirs(uint32_t ANumeroMaquetteReleve,
                                                            bool AAfficherMoyenneDevoirs) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMoyenneDevoirs,
                 Boolean(AAfficherMoyenneDevoirs));
}

void TServiceMaquetteReleve::ModifierAfficheMoyennesAnneeEtPeriode(uint32_t ANumeroMaquetteReleve,
                                                                   bool AAfficheMoyennesAnneeEtPeriode) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficheMoyennesAnneeEtPeriode,
                 Boolean(AAfficheMoyennesAnneeEtPeriode));
}

void TServiceMaquetteReleve::ModifierAfficheMoyennesInfEtSup(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficheMoyennesInfEtSup) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficheMoyennesInfEtSup,
                 Boolean(AAfficheMoyennesInfEtSup));
}

void TServiceMaquetteReleve::ModifierAfficherAppreciations(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherAppreciations) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAppreciations,
                 Boolean(AAfficherAppreciations));
}

void TServiceMaquetteReleve::ModifierAfficherAppreciationParSousService(uint32_t ANumeroMaquetteReleve,
                                                                        bool AAfficherAppreciationParSousService) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAppreciationParSousService,
                 Boolean(AAfficherAppreciationParSousService));
}

void TServiceMaquetteReleve::ModifierAfficherAppreciationPiedDeReleve(uint32_t ANumeroMaquetteReleve,
                                                                      bool AAfficherAppreciationPiedDeReleve) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAppreciationPiedDeReleve,
                 Boolean(AAfficherAppreciationPiedDeReleve));
}

void TServiceMaquetteReleve::ModifierAppliquerOrdreMatiereBulletin(uint32_t ANumeroMaquetteReleve,
                                                                   bool AAppliquerOrdreMatiereBulletin) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AppliquerOrdreMatiereBulletin,
                 Boolean(AAppliquerOrdreMatiereBulletin));
}

void TServiceMaquetteReleve::ModifierOrientationPortrait(uint32_t ANumeroMaquetteReleve, bool AOrientationPortrait) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::OrientationPortrait, Boolean(AOrientationPortrait));
}

void TServiceMaquetteReleve::ModifierAfficherSignature(uint32_t ANumeroMaquetteReleve, bool AAfficherSignature) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherSignature, Boolean(AAfficherSignature));
}

void TServiceMaquetteReleve::ModifierAfficherNomSignataire(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherNomSignataire) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNomSignataire,
                 Boolean(AAfficherNomSignataire));
}

void TServiceMaquetteReleve::ModifierAfficherCoSignature(uint32_t ANumeroMaquetteReleve, bool AAfficherCoSignature) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCoSignature, Boolean(AAfficherCoSignature));
}

void TServiceMaquetteReleve::ModifierAfficherNomCoSignataire(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficherNomCoSignataire) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNomCoSignataire,
                 Boolean(AAfficherNomCoSignataire));
}

void TServiceMaquetteReleve::ModifierAfficherDate(uint32_t ANumeroMaquetteReleve, bool AAfficherDate) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherDate, Boolean(AAfficherDate));
}

void TServiceMaquetteReleve::ModifierAfficherDateDevoir(uint32_t ANumeroMaquetteReleve, bool AAfficherDate) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherDateDevoir, Boolean(AAfficherDate));
}

void TServiceMaquetteReleve::ModifierAfficherMoyenneGenerale(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficherMoyenneGenerale) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMoyenneGenerale,
                 Boolean(AAfficherMoyenneGenerale));
}

void TServiceMaquetteReleve::ModifierAfficherMoyenneClasse(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherMoyenneClasse) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMoyenneClasse,
                 Boolean(AAfficherMoyenneClasse));
}

void TServiceMaquetteReleve::ModifierAfficherClassement(uint32_t ANumeroMaquetteReleve, bool AAfficherClassement) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherClassement, Boolean(AAfficherClassement));
}

void TServiceMaquetteReleve::ModifierAfficherMention(uint32_t ANumeroMaquetteReleve, bool AAfficherMention) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMention, Boolean(AAfficherMention));
}

void TServiceMaquetteReleve::ModifierTexteMention(uint32_t ANumeroMaquetteReleve, const Chaine& ATexteMention) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::TexteMention, ATexteMention);
}

void TServiceMaquetteReleve::ModifierAjoutMentionNoDePage(uint32_t ANumeroMaquetteReleve, bool AAjoutMentionNoDePage) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AjoutMentionNoDePage,
                 Boolean(AAjoutMentionNoDePage));
}

void TServiceMaquetteReleve::ModifierNomSignataire(uint32_t ANumeroMaquetteReleve, const Chaine& ANomSignataire) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NomSignataire, ANomSignataire);
}

void TServiceMaquetteReleve::ModifierNomCoSignataire(uint32_t ANumeroMaquetteReleve, const Chaine& ANomCoSignataire) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NomCoSignataire, ANomCoSignataire);
}

void TServiceMaquetteReleve::ModifierAfficherCompetences(uint32_t ANumeroMaquetteReleve, bool AAfficherCompetences) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCompetences, Boolean(AAfficherCompetences));
}

void TServiceMaquetteReleve::ModifierAfficherItemsValides(uint32_t ANumeroMaquetteReleve, bool AAfficherItemsValides) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherItemsValides,
                 Boolean(AAfficherItemsValides));
}

void TServiceMaquetteReleve::ModifierAfficherEvaluations(uint32_t ANumeroMaquetteReleve, bool AAfficherEvaluations) {
  ReglerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEvaluations, Boolean(AAfficherEvaluations));
}

void TServiceMaquetteReleve::ModifierAfficherDestinataire(uint32_t ANumeroMaquetteReleve,
                                                          TypeAffichageDestinataire AAfficherDestinataire) {
  ChangerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherDestinataire,
                  [&](TypeMaquetteReleve& AMaquette) {
                    AMaquette.AfficherDestinataire = AAfficherDestinataire;
                    switch (AAfficherDestinataire) {
                      case AD_NePasAfficher:
                        AMaquette.DestinataireFormatEnveloppe = false;
                        AMaquette.DestinataireNomPlusPrenom = false;
                        break;
                      case AD_AfficherNom: AMaquette.DestinataireFormatEnveloppe = false; break;
                      case AD_AfficherAdresse: break;
                    }
                  });
}

void TServiceMaquetteReleve::ModifierAvecCadreEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                                               TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                                               bool AAvecCadre) {
  ChangerMaquette(
      Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::EsthetiqueReleve,
      [&](TypeMaquetteReleve& AMaquette) { AMaquette.EsthetiqueReleve.at(ABlocsPiedDeReleve).AvecCadre = AAvecCadre; });
}

void TServiceMaquetteReleve::ModifierCouleurFondEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                                                 TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                                                 int32_t ACouleur) {
  ChangerMaquette(
      Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::EsthetiqueReleve,
      [&](TypeMaquetteReleve& AMaquette) { AMaquette.EsthetiqueReleve.at(ABlocsPiedDeReleve).CouleurFond = ACouleur; });
}

void TServiceMaquetteReleve::ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve, uint32_t ANumeroEntete) {
  ChangerMaquette(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NumeroEntete, [&](TypeMaquetteReleve& AMaquette) {
    AMaquette.NumeroEntete = ANumeroEntete;
    AMaquette.AfficherEnteteEtablissement = true;
  });
}

void TServiceMaquetteReleve::Supprimer(uint32_t ANumeroMaquetteReleve) {
  SuppressionEnCascade(Xi(), ANumeroMaquetteReleve, Controle::Supprimable, [&] {
    const uint32_t standard = Xi().NumeroMaquetteStandard();
    const TypeListeCardinal classes = BaseTrv().XiClasse()->GetClassesDeMaquetteReleve(ANumeroMaquetteReleve);
    for (int32_t i = 0; i < classes.Count(); ++i)
      Service<IServiceClasse>()->ModifierMaquetteReleve(classes.Element(i), standard);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_MaquetteReleve_Operations.inc"
