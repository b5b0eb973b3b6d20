#include "services/s17-school-life/ImplServiceTrv_MaquetteReleve.h"

#include <variant>

#include "base/BaseXiTrv.h"
#include "platform/Assertions.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "tables/reference/TableTrv_Classe.h"
#include "tables/reference/TableTrv_MaquetteReleve.h"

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
const TReglageMaquette cReglages[] = {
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

Controle ControleDuChamp(const TChampMaquette& AChamp) {
  for (const TReglageMaquette& reglage : cReglages)
    if (reglage.Champ == AChamp) return reglage.Verification;
  // Each setter names a field of the table above.
  MK_ASSERT(false, u"champ de maquette sans réglage");
  return Controle::Existence;
}

// The field's check, then the row read, changed, written back (the table
// still checks the header reference).
template <class TValeur, class TChangement>
void Changer(TXiMaquetteReleve& ATable, uint32_t ANumero, TValeur TypeMaquetteReleve::*AChamp,
             TChangement&& AChangement) {
  TServiceLocal::Verifier(&ATable, ANumero, ControleDuChamp(AChamp));
  ModificationSansControle(ATable, ANumero, std::forward<TChangement>(AChangement));
}

template <class TValeur>
void Regler(TXiMaquetteReleve& ATable, uint32_t ANumero, TValeur TypeMaquetteReleve::*AChamp, const TValeur& AValeur) {
  Changer(ATable, ANumero, AChamp, [&](TypeMaquetteReleve& AMaquette) { AMaquette.*AChamp = AValeur; });
}

}  // namespace

TXiMaquetteReleve& TServiceMaquetteReleve::Xi() const { return *BaseTrv().XiMaquetteReleve(); }

void TServiceMaquetteReleve::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMaquetteReleve& AMaquette) { AMaquette.Libelle = ALibelle; });
}

void TServiceMaquetteReleve::ModifierLibelle(uint32_t ANumeroMaquetteReleve, const Chaine& ALibelle) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::Libelle, ALibelle);
}

void TServiceMaquetteReleve::ModifierTitreReleve(uint32_t ANumeroMaquetteReleve, const Chaine& ATitreReleve) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::TitreReleve, ATitreReleve);
}

void TServiceMaquetteReleve::ModifierAfficherEnteteEtablissement(uint32_t ANumeroMaquetteReleve,
                                                                 bool AAfficherEnteteEtablissement) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEnteteEtablissement,
         Boolean(AAfficherEnteteEtablissement));
}

void TServiceMaquetteReleve::ModifierNomEntete(uint32_t ANumeroMaquetteReleve, const Chaine& ANomEntete) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NomEntete, ANomEntete);
}

void TServiceMaquetteReleve::ModifierDestinataireNomPlusPrenom(uint32_t ANumeroMaquetteReleve,
                                                               bool ADestinataireNomPlusPrenom) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::DestinataireNomPlusPrenom,
         Boolean(ADestinataireNomPlusPrenom));
}

void TServiceMaquetteReleve::ModifierDestinataireFormatEnveloppe(uint32_t ANumeroMaquetteReleve,
                                                                 bool ADestinataireFormatEnveloppe) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::DestinataireFormatEnveloppe,
         Boolean(ADestinataireFormatEnveloppe));
}

void TServiceMaquetteReleve::ModifierAfficherCadreAdresse(uint32_t ANumeroMaquetteReleve, bool AAfficherCadreAdresse) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCadreAdresse, Boolean(AAfficherCadreAdresse));
}

void TServiceMaquetteReleve::ModifierAfficherConseilDeClasse(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficherConseilDeClasse) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherConseilDeClasse, Boolean(AAfficherConseilDeClasse));
}

void TServiceMaquetteReleve::ModifierAfficherMEF(uint32_t ANumeroMaquetteReleve, bool AAfficherMEF) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMEF, Boolean(AAfficherMEF));
}

void TServiceMaquetteReleve::ModifierAfficher2ndPrenom(uint32_t ANumeroMaquetteReleve, bool AAfficher2ndPrenom) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::Afficher2ndPrenom, Boolean(AAfficher2ndPrenom));
}

void TServiceMaquetteReleve::ModifierAfficherEffectif(uint32_t ANumeroMaquetteReleve, bool AAfficherEffectif) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEffectif, Boolean(AAfficherEffectif));
}

void TServiceMaquetteReleve::ModifierAfficherSanction(uint32_t ANumeroMaquetteReleve, bool AAfficherSanction) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherSanction, Boolean(AAfficherSanction));
}

void TServiceMaquetteReleve::ModifierAfficherPunition(uint32_t ANumeroMaquetteReleve, bool AAfficherPunition) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherPunition, Boolean(AAfficherPunition));
}

void TServiceMaquetteReleve::ModifierAfficherRetard(uint32_t ANumeroMaquetteReleve, bool AAfficherRetard) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherRetard, Boolean(AAfficherRetard));
}

void TServiceMaquetteReleve::ModifierAfficherAbsenceInjustifiees(uint32_t ANumeroMaquetteReleve,
                                                                 bool AAfficherAbsenceInjustifiees) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAbsenceInjustifiees,
         Boolean(AAfficherAbsenceInjustifiees));
}

void TServiceMaquetteReleve::ModifierAfficherHCoursManquees(uint32_t ANumeroMaquetteReleve,
                                                            bool AAfficherHCoursManquees) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherHCoursManquees, Boolean(AAfficherHCoursManquees));
}

void TServiceMaquetteReleve::ModifierAfficherAbsence(uint32_t ANumeroMaquetteReleve, bool AAfficherAbsence) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAbsence, Boolean(AAfficherAbsence));
}

void TServiceMaquetteReleve::ModifierAfficherNaissance(uint32_t ANumeroMaquetteReleve, bool AAfficherNaissance) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNaissance, Boolean(AAfficherNaissance));
}

void TServiceMaquetteReleve::ModifierAfficherPhotoEleve(uint32_t ANumeroMaquetteReleve, bool AAfficherPhotoEleve) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherPhotoEleve, Boolean(AAfficherPhotoEleve));
}

void TServiceMaquetteReleve::ModifierAfficherNoNational(uint32_t ANumeroMaquetteReleve, bool AAfficherNoNational) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNoNational, Boolean(AAfficherNoNational));
}

void TServiceMaquetteReleve::ModifierAfficherRegime(uint32_t ANumeroMaquetteReleve, bool AAfficherRegime) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherRegime, Boolean(AAfficherRegime));
}

void TServiceMaquetteReleve::ModifierAfficherRedoublant(uint32_t ANumeroMaquetteReleve, bool AAfficherRedoublant) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherRedoublant, Boolean(AAfficherRedoublant));
}

void TServiceMaquetteReleve::ModifierAfficherEtabPrecedent(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherEtabPrecedent) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEtabPrecedent, Boolean(AAfficherEtabPrecedent));
}

void TServiceMaquetteReleve::ModifierAfficherProfPrincipal(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherProfPrincipal) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherProfPrincipal, Boolean(AAfficherProfPrincipal));
}

void TServiceMaquetteReleve::ModifierAfficherCommentaire(uint32_t ANumeroMaquetteReleve, bool AAfficherCommentaire) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCommentaire, Boolean(AAfficherCommentaire));
}

void TServiceMaquetteReleve::ModifierAfficherCoefficients(uint32_t ANumeroMaquetteReleve, bool AAfficherCoefficients) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCoefficients, Boolean(AAfficherCoefficients));
}

void TServiceMaquetteReleve::ModifierAfficherMoyenneDevoirs(uint32_t ANumeroMaquetteReleve,
                                                            bool AAfficherMoyenneDevoirs) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMoyenneDevoirs, Boolean(AAfficherMoyenneDevoirs));
}

void TServiceMaquetteReleve::ModifierAfficheMoyennesAnneeEtPeriode(uint32_t ANumeroMaquetteReleve,
                                                                   bool AAfficheMoyennesAnneeEtPeriode) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficheMoyennesAnneeEtPeriode,
         Boolean(AAfficheMoyennesAnneeEtPeriode));
}

void TServiceMaquetteReleve::ModifierAfficheMoyennesInfEtSup(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficheMoyennesInfEtSup) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficheMoyennesInfEtSup, Boolean(AAfficheMoyennesInfEtSup));
}

void TServiceMaquetteReleve::ModifierAfficherAppreciations(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherAppreciations) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAppreciations, Boolean(AAfficherAppreciations));
}

void TServiceMaquetteReleve::ModifierAfficherAppreciationParSousService(uint32_t ANumeroMaquetteReleve,
                                                                        bool AAfficherAppreciationParSousService) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAppreciationParSousService,
         Boolean(AAfficherAppreciationParSousService));
}

void TServiceMaquetteReleve::ModifierAfficherAppreciationPiedDeReleve(uint32_t ANumeroMaquetteReleve,
                                                                      bool AAfficherAppreciationPiedDeReleve) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherAppreciationPiedDeReleve,
         Boolean(AAfficherAppreciationPiedDeReleve));
}

void TServiceMaquetteReleve::ModifierAppliquerOrdreMatiereBulletin(uint32_t ANumeroMaquetteReleve,
                                                                   bool AAppliquerOrdreMatiereBulletin) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AppliquerOrdreMatiereBulletin,
         Boolean(AAppliquerOrdreMatiereBulletin));
}

void TServiceMaquetteReleve::ModifierOrientationPortrait(uint32_t ANumeroMaquetteReleve, bool AOrientationPortrait) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::OrientationPortrait, Boolean(AOrientationPortrait));
}

void TServiceMaquetteReleve::ModifierAfficherSignature(uint32_t ANumeroMaquetteReleve, bool AAfficherSignature) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherSignature, Boolean(AAfficherSignature));
}

void TServiceMaquetteReleve::ModifierAfficherNomSignataire(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherNomSignataire) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNomSignataire, Boolean(AAfficherNomSignataire));
}

void TServiceMaquetteReleve::ModifierAfficherCoSignature(uint32_t ANumeroMaquetteReleve, bool AAfficherCoSignature) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCoSignature, Boolean(AAfficherCoSignature));
}

void TServiceMaquetteReleve::ModifierAfficherNomCoSignataire(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficherNomCoSignataire) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherNomCoSignataire, Boolean(AAfficherNomCoSignataire));
}

void TServiceMaquetteReleve::ModifierAfficherDate(uint32_t ANumeroMaquetteReleve, bool AAfficherDate) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherDate, Boolean(AAfficherDate));
}

void TServiceMaquetteReleve::ModifierAfficherDateDevoir(uint32_t ANumeroMaquetteReleve, bool AAfficherDate) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherDateDevoir, Boolean(AAfficherDate));
}

void TServiceMaquetteReleve::ModifierAfficherMoyenneGenerale(uint32_t ANumeroMaquetteReleve,
                                                             bool AAfficherMoyenneGenerale) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMoyenneGenerale, Boolean(AAfficherMoyenneGenerale));
}

void TServiceMaquetteReleve::ModifierAfficherMoyenneClasse(uint32_t ANumeroMaquetteReleve,
                                                           bool AAfficherMoyenneClasse) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMoyenneClasse, Boolean(AAfficherMoyenneClasse));
}

void TServiceMaquetteReleve::ModifierAfficherClassement(uint32_t ANumeroMaquetteReleve, bool AAfficherClassement) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherClassement, Boolean(AAfficherClassement));
}

void TServiceMaquetteReleve::ModifierAfficherMention(uint32_t ANumeroMaquetteReleve, bool AAfficherMention) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherMention, Boolean(AAfficherMention));
}

void TServiceMaquetteReleve::ModifierTexteMention(uint32_t ANumeroMaquetteReleve, const Chaine& ATexteMention) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::TexteMention, ATexteMention);
}

void TServiceMaquetteReleve::ModifierAjoutMentionNoDePage(uint32_t ANumeroMaquetteReleve, bool AAjoutMentionNoDePage) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AjoutMentionNoDePage, Boolean(AAjoutMentionNoDePage));
}

void TServiceMaquetteReleve::ModifierNomSignataire(uint32_t ANumeroMaquetteReleve, const Chaine& ANomSignataire) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NomSignataire, ANomSignataire);
}

void TServiceMaquetteReleve::ModifierNomCoSignataire(uint32_t ANumeroMaquetteReleve, const Chaine& ANomCoSignataire) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NomCoSignataire, ANomCoSignataire);
}

void TServiceMaquetteReleve::ModifierAfficherCompetences(uint32_t ANumeroMaquetteReleve, bool AAfficherCompetences) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherCompetences, Boolean(AAfficherCompetences));
}

void TServiceMaquetteReleve::ModifierAfficherItemsValides(uint32_t ANumeroMaquetteReleve, bool AAfficherItemsValides) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherItemsValides, Boolean(AAfficherItemsValides));
}

void TServiceMaquetteReleve::ModifierAfficherEvaluations(uint32_t ANumeroMaquetteReleve, bool AAfficherEvaluations) {
  Regler(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherEvaluations, Boolean(AAfficherEvaluations));
}

void TServiceMaquetteReleve::ModifierAfficherDestinataire(uint32_t ANumeroMaquetteReleve,
                                                          TypeAffichageDestinataire AAfficherDestinataire) {
  Changer(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::AfficherDestinataire, [&](TypeMaquetteReleve& AMaquette) {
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
  Changer(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::EsthetiqueReleve, [&](TypeMaquetteReleve& AMaquette) {
    AMaquette.EsthetiqueReleve.at(ABlocsPiedDeReleve).AvecCadre = AAvecCadre;
  });
}

void TServiceMaquetteReleve::ModifierCouleurFondEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                                                 TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                                                 int32_t ACouleur) {
  Changer(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::EsthetiqueReleve, [&](TypeMaquetteReleve& AMaquette) {
    AMaquette.EsthetiqueReleve.at(ABlocsPiedDeReleve).CouleurFond = ACouleur;
  });
}

void TServiceMaquetteReleve::ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve, uint32_t ANumeroEntete) {
  Changer(Xi(), ANumeroMaquetteReleve, &TypeMaquetteReleve::NumeroEntete, [&](TypeMaquetteReleve& AMaquette) {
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

IPtr<IResultat> TServiceMaquetteReleve::SupprimerTableau(TOpenArray<uint32_t> ATableauMaquettesReleve,
                                                         TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauMaquettesReleve, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
