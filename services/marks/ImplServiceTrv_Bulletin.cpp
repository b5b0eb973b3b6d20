#include "services/marks/ImplServiceTrv_Bulletin.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ParametresConfiguration.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

MK_DEFINIR_CADRE_SERVICE(TServiceBulletin, IServiceBulletin, DescriptionServiceBulletin, cMasqueClientsTrvEtVlm)

TXiBulletin& TServiceBulletin::Xi() const { return *BaseTrv().XiBulletin(); }

void TServiceBulletin::CreerSurModele(TypeBulletin& ABulletin, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ABulletin);
}

void TServiceBulletin::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeBulletin& ABulletin) { ABulletin.Nom = ANom; });
}

void TServiceBulletin::Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) {
  // A refinement of an absence display that is off means nothing: cleared
  // before the write, in the caller's record too.
  TypeAffichageAbsencePourBulletinClasse& absences = ABulletin.AffichageAbsenceBulletinClasse;
  if (!absences.AfficherAbsences) absences.PreciserAbsencesInjustifiees = false;
  if (!absences.PreciserAbsencesInjustifiees) absences.AfficherUniquementInjustifiees = false;
  RemplacementSurModele(Xi(), ANumeroBulletin, ABulletin);

  // The ECTS management follows the layouts. Turning it off rewrites
  // through here every layout still showing ECTS credits: the
  // configuration sets its flag first, so those calls find it off and do
  // not ask again.
  const bool gestionECTS = BaseTrv().ParametresConfiguration()->GetGestionECTS();
  if (!ABulletin.AfficherECTS) {
    if (gestionECTS && Xi().AucunBulletinAvecECTS())
      Service<IServiceParametresConfiguration>()->ModifierGestionECTS(false);
  } else if (!gestionECTS) {
    Service<IServiceParametresConfiguration>()->ModifierGestionECTS(true);
  }
}

void TServiceBulletin::Supprimer(uint32_t ANumeroBulletin) {
  SuppressionEnCascade(Xi(), ANumeroBulletin, Controle::Supprimable, [&] {
    // A link whose marks or appreciations are closed keeps the layout: the
    // table then refuses the deletion and the whole is undone.
    const uint32_t standard = Xi().NumeroBulletinParDefaut();
    const TypeListeCardinal liens =
        BaseTrv().XiRelationPeriodeNotationClasse()->NumerosRelationsDeBulletin(ANumeroBulletin);
    if (liens.Count() == 0) return;
    IPtr<IServiceRelationPeriodeNotationClasse> relations = Service<IServiceRelationPeriodeNotationClasse>();
    for (const uint32_t lien : liens.VersTableau()) relations->ModifierBulletin(lien, standard);
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Bulletin_Operations.inc"
