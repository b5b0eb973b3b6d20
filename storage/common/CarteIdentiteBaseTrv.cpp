#include "storage/common/CarteIdentiteBaseTrv.h"

#include "base/BaseXiTrv.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/common/FormateurXml.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"
#include "tables/structure/TableTrv_InformationBase.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace {

uint32_t CarteIdentiteBaseTrvLignes(const TXi* ATable) { return TXi::NbArticles(ATable); }

// Tables that always hold one special row count without it.
uint32_t CarteIdentiteBaseTrvSansSpeciale(const TXi* ATable) {
  const uint32_t lignes = TXi::NbArticles(ATable);
  return lignes > 0 ? lignes - 1 : 0;
}

}  // namespace

MK_DEFINIR_CLASSE(TCarteIdentiteBaseTrv, TCarteIdentiteTrv, nullptr)

TCarteIdentiteBaseTrv::TCarteIdentiteBaseTrv(TBaseXiTrv* ABase, bool ADatesAZero, const Chaine& ANomBaseOriginal)
    : TCarteIdentiteTrv(false) {
  uint32_t cours = 0;
  uint32_t conseils = 0;
  if (TXiCours* table = ABase->XiCours()) {
    for (uint32_t numero = 1; numero <= table->PlusGrandNumero(); ++numero) {
      if (!table->ArticleExiste(numero)) continue;
      TypeCours article;
      table->LireArticle(numero, article);
      if (article.StatutCours == EnseignementNormal)
        ++cours;
      else if (article.StatutCours == ConseilDeClasse)
        ++conseils;
    }
  }
  uint32_t professeurs = CarteIdentiteBaseTrvSansSpeciale(ABase->XiProfesseur());
  // The teacher not yet designated is a built-in row too.
  if (ABase->XiProfesseur() != nullptr && ABase->XiProfesseur()->GetNumeroProfesseurNonDesigne() != 0 &&
      ABase->XiProfesseur()->ArticleExiste(ABase->XiProfesseur()->GetNumeroProfesseurNonDesigne()) &&
      professeurs > 0)
    --professeurs;
  const uint32_t compteurs[cNombreCompteurs] = {CarteIdentiteBaseTrvSansSpeciale(ABase->XiMatiere()),
                                                professeurs,
                                                CarteIdentiteBaseTrvSansSpeciale(ABase->XiClasse()),
                                                CarteIdentiteBaseTrvSansSpeciale(ABase->XiPartieDeClasse()),
                                                CarteIdentiteBaseTrvSansSpeciale(ABase->XiGroupe()),
                                                CarteIdentiteBaseTrvSansSpeciale(ABase->XiSalle()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiSite()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiEleve()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiResponsable()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiPersonnel()),
                                                cours,
                                                conseils,
                                                CarteIdentiteBaseTrvLignes(ABase->XiRencontre()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiAbsenceRessource()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiMEF()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiServicePrevisionnel()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiDevoir()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiAbsenceEleve()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiNoteDEleve()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiAppreciation()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiDocumentJoint()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiEleveHistorique()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiSanction()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiRetard()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiSuiviAbsenceRetard()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiPunition()),
                                                CarteIdentiteBaseTrvLignes(ABase->XiCahierDeTexte())};
  for (int32_t i = 0; i < cNombreCompteurs; ++i) FCompteurs[i] = compteurs[i];
  FDateConstruction = ABase->XiInformationBase() != nullptr ? ABase->XiInformationBase()->DatePremiereOperation() : 0;
  FDateEcriture = ADatesAZero ? 0 : Now();
  FNomBaseOriginal = ANomBaseOriginal;
}

Chaine TCarteIdentiteBaseTrv::TexteCarteIdentite(TBaseXiTrv* ABase, TEncoding* AEncodageParDefaut, bool ADatesAZero,
                                                 const Chaine& ANomBaseOriginal) {
  TCarteIdentiteBaseTrv carte(ABase, ADatesAZero, ANomBaseOriginal);
  TBytesStream flux;
  {
    TFormateurXml formateur(&flux);
    carte.Serialiser(&formateur, TFSElements::Classe());
  }
  const std::vector<uint8_t> octets = flux.Bytes();
  TEncoding* encodage = nullptr;
  const int32_t preambule =
      TEncoding::GetBufferEncoding(octets, encodage, AEncodageParDefaut != nullptr ? AEncodageParDefaut : TEncoding::UTF8());
  return encodage->GetString(octets.data() + preambule, octets.size() - static_cast<size_t>(preambule));
}
