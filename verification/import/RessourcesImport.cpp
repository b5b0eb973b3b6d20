#include "verification/import/RessourcesImport.h"

// ImportateursReference
const TResourceString rsImportSansIndexCle{"import.SansIndexCle", u"%s : la table %s n'a pas d'index sur sa clé"};
const TResourceString rsImportSansChamp{"import.SansChamp", u"%s : la table %s n'a pas de champ %s"};
const TResourceString rsImportSansIndexPredefinis{"import.SansIndexPredefinis",
                                                  u"%s : la table %s n'indexe pas ses articles prédéfinis"};
const TResourceString rsImportTableSourceIncompatible{
    "import.TableSourceIncompatible", u"%s : la table %s du carnet de notes n'a pas les articles de %s"};

// ComparateurTableXi, IndexComparaisonChamps, ComparateursBases
const TResourceString rsComparaisonAucuneCorrespondance{
    "import.ComparaisonAucuneCorrespondance",
    u"Aucune correspondance dans la table %s n'a été trouvée pour le numéro %d"};
const TResourceString rsComparaisonArticleSourceInexistant{"import.ComparaisonArticleSourceInexistant",
                                                           u"Table source : article numéro %d inexistant"};
const TResourceString rsComparaisonErreurSurArticle{"import.ComparaisonErreurSurArticle", u"Erreur sur l'article d'"};
const TResourceString rsComparaisonReferenceNonTrouvee{"import.ComparaisonReferenceNonTrouvee",
                                                       u"Référence non trouvée : "};
const TResourceString rsComparaisonExceptionTranslation{
    "import.ComparaisonExceptionTranslation", u"Exception déclenchée lors de la translation des references :"};
const TResourceString rsComparaisonAucunArticleDest{"import.ComparaisonAucunArticleDest",
                                                    u"Table dest : aucun article correspondant à "};
const TResourceString rsComparaisonTitreTable{"import.ComparaisonTitreTable", u"Table [%s]"};
const TResourceString rsComparaisonNombresArticles{
    "import.ComparaisonNombresArticles",
    u"Les deux tables n'ont pas le même nombre d'articles : Table source : %d -> Table dest : %d"};
const TResourceString rsComparaisonArticlesDifferents{
    "import.ComparaisonArticlesDifferents", u"Les articles d'ident %d et %d sont différents : (Article Source : %s)"};
const TResourceString rsComparaisonChampsDifferents{"import.ComparaisonChampsDifferents", u"Champs différents"};
const TResourceString rsComparaisonTableDestinationInconnue{
    "import.ComparaisonTableDestinationInconnue",
    u"Aucune table de la base destination ne correspond à la table %s (numéro %d tenu par ident)"};
const TResourceString rsComparaisonRechercheEnCours{
    "import.ComparaisonRechercheEnCours",
    u"L'article numéro %d de la table %s est déjà recherché : ses références forment un cycle"};
const TResourceString rsIndexComparaisonChampSansComparaison{
    "import.IndexComparaisonChampSansComparaison", u"Index de comparaison de la table %s : le champ %s n'a pas de comparaison"};
const TResourceString rsComparaisonNonPreparee{
    "import.ComparaisonNonPreparee", u"Comparateur de la table %s : recherche d'article sans comparaison préparée"};

// ImportateursDevoirsNotes
const TResourceString rsImportDevoirReferenceServiceNonTrouvee{
    "import.DevoirReferenceServiceNonTrouvee", u"Référence du service numéro %d non trouvée dans la base tessarin"};
const TResourceString rsImportDevoirASupprimerNonTrouve{"import.DevoirASupprimerNonTrouve",
                                                        u"Devoir à supprimer non trouvé"};
const TResourceString rsImportDevoirProfesseurNEnseignePas{
    "import.DevoirProfesseurNEnseignePas", u"Le professeur Numero %d n'enseigne pas dans le service (Numero = %d)"};
const TResourceString rsImportDevoirServiceNonTrouve{
    "import.DevoirServiceNonTrouve", u"Service non trouvé dans Viramel : [NumeroService dans tessarin = %d]"};
const TResourceString rsImportRelationDevoirServiceModification{"import.RelationDevoirServiceModification",
                                                                u"Modification de la RelationDevoirService"};
const TResourceString rsImportDevoirModificationService{"import.DevoirModificationService",
                                                        u"Modification de la référence NumeroService du Devoir"};
const TResourceString rsImportRelationDevoirServiceCreation{
    "import.RelationDevoirServiceCreation", u"Création de la relation pour le devoir numéro %d et le service numéro %d"};
const TResourceString rsImportDevoirSuppressionPeriodeCloturee{
    "import.DevoirSuppressionPeriodeCloturee", u"Impossible de supprimer le devoir sur la période cloturée"};
const TResourceString rsImportAlerteGenresNotations{
    "import.AlerteGenresNotations",
    u"Alerte : Incohérence des genres notations de la classe : GenreNotation %s, NumeroPeriode = %d"};
const TResourceString rsImportEchecCreationNote{
    "import.EchecCreationNote",
    u"Echec de création de la note de l'élève numéro : %d. Cet élève pourrait être en doublon sur la base tessarin"};
const TResourceString rsImportDevoirsBaseIncompatible{"import.DevoirsBaseIncompatible",
                                                      u"%s : la base de l'école n'a pas les tables des notes"};
const TResourceString rsImportDevoirsSansComparateurs{
    "import.DevoirsSansComparateurs", u"%s : la suppression d'un article demande les comparateurs de l'import"};
