#include "actions/choosefolder.h"

#include "actions/cardsearch.h"
#include "netcfg/destination.h"

#include <QDir>

QString ChooseFolder(ActionHost &host, const QString &pathText)
{
    // The search starts first, so that it runs while the Path field's folder is looked at.
    CardSearch search;
    const std::optional<QString> folder = host.chooseFolder(answeringPathFolder(pathText), search);
    if (!folder || folder->isEmpty())
        return {};
    return pathFieldForFolder(QDir::toNativeSeparators(*folder), platformSeparators(),
                              QDir::separator());
}
