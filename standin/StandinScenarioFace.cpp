// The scenario's face recognition entries: whether an account may use it, and what the simulated
// recognition finds in each participant's picture.
#include "StandinScenario.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

std::string faceText(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString().toStdString();
}

// Edges are ten-thousandths of the frame; anything outside is pulled back in, and a rectangle
// that is not one (no "rect", or right/bottom not beyond left/top) gives the middle of the picture.
void readRect(const QJsonObject &object, StandinFace *face)
{
    const QJsonArray rect = object.value(QLatin1String("rect")).toArray();
    int edges[4] = {4000, 3000, 6000, 7000};
    if (rect.size() == 4) {
        int read[4];
        for (int i = 0; i < 4; ++i)
            read[i] = std::clamp(rect.at(i).toInt(), 0, 10000);
        if (read[2] > read[0] && read[3] > read[1])
            std::copy(read, read + 4, edges);
    }
    face->left = edges[0];
    face->top = edges[1];
    face->right = edges[2];
    face->bottom = edges[3];
}

StandinFace readFace(const QJsonValue &value)
{
    StandinFace face;
    if (!value.isObject())
        return face;
    const QJsonObject o = value.toObject();
    face.present = true;
    face.faceId = o.value(QLatin1String("faceId")).toInt();
    face.name = faceText(o, "name");
    face.enterprise = faceText(o, "enterprise");
    face.text4 = faceText(o, "text4");
    readRect(o, &face);
    return face;
}

} // namespace

void StandinScenario::readFaceEntries(const QJsonObject &root, StandinScenario *scenario)
{
    const QJsonArray accounts = root.value(QLatin1String("accounts")).toArray();
    for (int i = 0; i < accounts.size() && i < int(scenario->accounts.size()); ++i) {
        const QJsonObject entry = accounts.at(i).toObject().value(QLatin1String("faceRecognition")).toObject();
        StandinAccount &a = scenario->accounts[size_t(i)];
        a.faceRecognition = entry.value(QLatin1String("allowed")).toBool();
        a.faceEnterprise = faceText(entry, "enterprise");
    }
    // The meetings were read in the order of their array; own rooms come after them.
    const QJsonArray meetings = root.value(QLatin1String("meetings")).toArray();
    for (int i = 0; i < meetings.size() && i < int(scenario->meetings.size()); ++i) {
        const QJsonArray people = meetings.at(i).toObject().value(QLatin1String("participants")).toArray();
        StandinMeeting &m = scenario->meetings[size_t(i)];
        for (int j = 0; j < people.size() && j < int(m.participants.size()); ++j) {
            const QJsonObject po = people.at(j).toObject();
            m.participants[size_t(j)].face = readFace(po.value(QLatin1String("face")));
            m.participants[size_t(j)].nameplate = readFace(po.value(QLatin1String("nameplate")));
        }
    }
}
